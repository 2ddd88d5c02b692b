// Frames of an effect file: one picture, numbered pictures, an animated GIF, a video or a
// stream of frames, progressive or interlaced, all of them or a range, with pictures or videos
// in its live channels.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <memory>

#include "arguments.h"
#include "channel_feed.h"
#include "command.h"
#include "effect_problems.h"
#include "engine_messages.h"
#include "frame_fields.h"
#include "output/frame_pipeline.h"
#include "progress_display.h"
#include "render_options.h"

namespace mirq_tool {
namespace {

// The engine's frame at progress into rgba (width x height); false when it cannot render.
bool RenderMoment(CMirqInf& engine, int view, float progress, int width, std::vector<uint8_t>& rgba) {
  return engine.RenderAt(view, progress, 0) == S_OK && engine.ReadFrame(rgba.data(), static_cast<unsigned>(width) * 4) == S_OK;
}

// Renders each frame while earlier ones are encoded and written; empty when all were written.
std::string RenderFrames(CMirqInf* engine, const RenderOptions& o, const OutputTarget& target, int width, int height,
                         bool quiet) {
  ChannelFeeds feeds;
  if (std::string error = feeds.Open(o.channels, height); !error.empty()) return error;
  const Output kind = target.kind;
  const FrameSpan span = SpanOf(o, kind);
  const int whole = FrameCount(o, kind);
  // A range's channel videos are where the whole render would have them.
  for (int k = 0; k < span.first; ++k)
    if (std::string error = feeds.Feed(*engine, k); !error.empty()) return error;
  const std::unique_ptr<FrameWriter> writer = MakeFrameWriter(target, TimingOf(o, kind));
  const PipelineShape shape{span.count, width, height, writer->EncoderThreads(Encoders(o)), span.first};
  ProgressDisplay display(shape.frames, quiet);
  const FieldOrder fields = FieldsOf(o);
  const bool interlaced = fields != FieldOrder::kProgressive;
  std::vector<uint8_t> secondField(interlaced ? static_cast<size_t>(width) * height * 4 : 0);
  const auto render = [&](int k, Picture& frame) {
    if (std::string error = feeds.Feed(*engine, k); !error.empty()) return error;
    const float progress = kind == Output::kStill ? static_cast<float>(o.progress) : FrameProgress(k, whole);
    const bool rendered = interlaced ? RenderMoment(*engine, o.view, FieldProgress(k, 0, whole), width, frame.rgba) &&
                                           RenderMoment(*engine, o.view, FieldProgress(k, 1, whole), width, secondField)
                                     : RenderMoment(*engine, o.view, progress, width, frame.rgba);
    if (!rendered) return o.effect + ": cannot render frame " + std::to_string(k);
    // The first field in time is the top one (even lines) for tff, the bottom one for bff.
    if (interlaced) WeaveField(secondField, fields == FieldOrder::kTopFirst ? 1 : 0, frame);
    return std::string();
  };
  return RunFramePipeline(shape, render, *writer, [&](int) { display.FrameDone(); });
}

int Render(const RenderOptions& o, const CommonOptions& common) {
  const OutputTarget target = CheckFits(o);
  int width = 0, height = 0;
  ParseSize(o.size, 4096, width, height);
  CMirqInf* engine = getMirq();
  engine->SetPixel(static_cast<unsigned>(width), static_cast<unsigned>(height));
  EngineMessages& messages = *common.messages;
  // Kept across Init, so the back buffer is made with alpha from the start.
  if (o.alpha && engine->SetOutputAlpha(1) != S_OK) return Fail("the engine cannot render with alpha");
  if (engine->SetSamples(o.samples) != S_OK)
    return Fail("the engine cannot render with " + std::to_string(o.samples) + " samples a pixel");
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    const std::string said = messages.TakeJoined();
    return Fail("no OpenGL device to render with" + (said.empty() ? "" : " (" + said + ")"));
  }
  for (int channel = 1; channel <= 10; ++channel) engine->SetChannelFit(channel, o.fit);
  if (engine->LoadEffect(InputPath(o.effect).c_str()) != S_OK) return Fail(LoadFailure(o.effect, common.library, messages));
  for (const std::string& text : messages.Take()) Warn(common, o.effect + ": " + text);
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  for (const std::string& picture : MissingPictures(engine->GetEffect(), o.effect, common.library))
    Warn(common, o.effect + ": the picture " + picture + " is not in the library; its material shows without it");
  const std::string error = RenderFrames(engine, o, target, width, height, common.quiet);
  return error.empty() ? 0 : Fail(error);
}

}  // namespace

CommandRun DeclareRender(CLI::App& command) {
  auto o = std::make_shared<RenderOptions>();
  DeclareRenderOptions(command, *o);
  command.footer(
      "VIEWS:\n"
      "  0  the effect's own camera\n"
      "  1  the editor's perspective view\n"
      "  2  side view\n"
      "  3  top view\n"
      "OUT (the extension chooses the format; --format FMT overrides it):\n"
      "  NAME.png, NAME.jpg  one picture, at --progress\n"
      "  -                   standard output: one PNG picture, or any format --format names\n"
      "  NAME_%03d.png       numbered pictures, one per frame (.png or .jpg; one %d)\n"
      "  NAME.gif            an animated GIF of --frames frames\n"
      "  NAME.webm           VP9 video (NAME.mov: ProRes 422, 4444 with --alpha; NAME.mp4: H.264)\n"
      "  NAME.y4m            YUV4MPEG2 frames: 4:4:4 (C444), limited range, BT.709 at HD, 601 below\n"
      "  NAME.rgba           raw RGBA frames back to back, no header\n"
      "Frames go to a temporary file beside OUT, renamed when complete; a stream to standard\n"
      "output or a pipe goes frame by frame (a reader that stops ends the render, status 1).\n"
      "TIME: --frames N spread over 0..100 %, or --duration S at --fps R (default 25; a GIF\n"
      "  without --fps shows 12.5 frames a second). Frames fall between whole percents.\n"
      "  --range A..B renders those frames of the whole render, numbered as in it.\n"
      "  --fields tff|bff weaves two fields a frame, the second half a frame later.\n"
      "CHANNELS: --channel N=FILE, N 1..10, repeated for each channel: a picture is shown\n"
      "  throughout, a video gives one frame per frame and holds its last.");
  return [o](const CommonOptions& common) { return Render(*o, common); };
}

}  // namespace mirq_tool
