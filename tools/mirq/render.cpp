// Frames of an effect file: one picture, numbered pictures, an animated GIF, a video or a
// stream of frames, progressive or interlaced, all of them or a range, with pictures or videos
// in its live channels.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <thread>

#include "arguments.h"
#include "channel_feed.h"
#include "channel_fit.h"
#include "command.h"
#include "effect_problems.h"
#include "engine_messages.h"
#include "frame_fields.h"
#include "output/frame_pipeline.h"
#include "progress_display.h"
#include "video/video_encoder.h"

namespace mirq_tool {
namespace {

constexpr int kGifDelay = 8;  // hundredths of a second, without --fps
constexpr const char* kVideoFps = "25";  // without --fps

struct Options {
  std::string effect, out, size = "384x216";  // 16:9, as HD and UHD programmes are
  int view = 0, frames = 12;
  std::string fps = kVideoFps;
  double progress = 50;
  MIRQ_CHANNEL_FIT fit = MIRQ_FIT_INSIDE;
  double duration = 0;
  int threads = 0;  // encoder threads; 0: one per core
  bool alpha = false;
  std::vector<std::string> channels;
  std::string format, prores, fields, range;  // the words as given, lower case
  int crf = 0;
  CodecQuality quality;
  CLI::Option *progressOption = nullptr, *framesOption = nullptr, *fpsOption = nullptr, *durationOption = nullptr,
              *formatOption = nullptr, *crfOption = nullptr, *presetOption = nullptr, *proresOption = nullptr,
              *fieldsOption = nullptr, *rangeOption = nullptr;
};

FrameRate RateOf(const Options& o) {
  FrameRate rate;
  ParseFrameRate(o.fps, rate);  // the option's check took it
  return rate;
}

// --frames, or as many as --duration takes at the frame rate: the whole render's.
int FrameCount(const Options& o, Output kind) {
  if (kind == Output::kStill) return 1;
  if (!o.durationOption->count()) return o.frames;
  return std::max(1, static_cast<int>(std::lround(o.duration * RateOf(o).perSecond())));
}

// The frames this run renders: --range of the whole render, or all of it.
struct FrameSpan {
  int first = 0, count = 1;
};

FrameSpan SpanOf(const Options& o, Output kind) {
  const int whole = FrameCount(o, kind);
  if (!o.rangeOption->count()) return {0, whole};
  int first = 0, last = 0;
  ParseRange(o.range, first, last);  // the option's check took it
  if (last >= whole)
    throw UsageError("--range " + o.range + " passes the render's last frame, " + std::to_string(whole - 1) + " (of " +
                     std::to_string(whole) + " frames from 0)");
  return {first, last - first + 1};
}

bool KeepsAlpha(const OutputTarget& target) {
  if (target.kind == Output::kVideo) return target.format != FileFormat::kMp4;
  return target.format == FileFormat::kPng || target.format == FileFormat::kRgba;
}

CodecQuality QualityOf(const Options& o) {
  CodecQuality quality = o.quality;
  if (o.crfOption->count()) quality.crf = o.crf;
  if (o.proresOption->count()) quality.prores = ProResProfileNames().at(o.prores);
  return quality;
}

FieldOrder FieldsOf(const Options& o) {
  return o.fieldsOption->count() ? FieldOrderNames().at(o.fields) : FieldOrder::kProgressive;
}

void CheckVideoFits(const Options& o, const OutputTarget& target, int height) {
  const bool coded = o.crfOption->count() || o.presetOption->count() || o.proresOption->count();
  if (target.kind != Output::kVideo) {
    if (coded) throw UsageError("--crf, --preset and --prores choose a video's coding: OUT must be a .webm, .mov or .mp4");
    return;
  }
  if (std::string problem = QualityProblem(*VideoFormatIn(target.format), QualityOf(o), o.alpha); !problem.empty())
    throw UsageError(problem);
  if (FieldsOf(o) != FieldOrder::kProgressive && height % 4)
    throw UsageError("an interlaced video's fields need an even height: --size needs a height that divides by 4");
}

OutputTarget CheckFits(const Options& o) {
  OutputTarget target;
  const std::optional<FileFormat> format =
      o.formatOption->count() ? std::optional(FileFormatNames().at(o.format)) : std::nullopt;
  if (const std::string error = ParseOutput(o.out, format, target); !error.empty()) throw UsageError(error);
  for (const CLI::Option* option : {o.framesOption, o.fpsOption, o.durationOption, o.fieldsOption, o.rangeOption})
    if (target.kind == Output::kStill && option->count())
      throw UsageError(option->get_name() +
                       " needs OUT as a pattern like frame_%03d.png, a .gif, a video or a stream (--format y4m)");
  if (target.kind != Output::kStill && o.progressOption->count())
    throw UsageError("--progress renders one picture: OUT must be a .png or .jpg");
  if (o.alpha && !KeepsAlpha(target))
    throw UsageError("--alpha needs OUT that keeps alpha: a .png picture or pattern, a .webm, a .mov or rgba frames");
  int width = 0, height = 0;
  ParseSize(o.size, 4096, width, height);
  if (target.kind == Output::kVideo && (width % 2 || height % 2))
    throw UsageError("a video's frames need an even width and height, not " + o.size);
  CheckVideoFits(o, target, height);
  SpanOf(o, target.kind);
  return target;
}

Timing TimingOf(const Options& o, Output kind) {
  Timing timing;
  timing.rate = RateOf(o);
  timing.alpha = o.alpha;
  timing.frames = SpanOf(o, kind).count;
  timing.fields = FieldsOf(o);
  timing.quality = QualityOf(o);
  // GIF delays are whole hundredths; players slow anything under two down.
  timing.gifDelay =
      o.fpsOption->count() ? std::max(2, static_cast<int>(std::lround(100.0 / timing.rate.perSecond()))) : kGifDelay;
  return timing;
}

int Encoders(const Options& o) {
  if (o.threads > 0) return o.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// The engine's frame at progress into rgba (width x height); false when it cannot render.
bool RenderMoment(CMirqInf& engine, int view, float progress, int width, std::vector<uint8_t>& rgba) {
  return engine.RenderAt(view, progress, 0) == S_OK && engine.ReadFrame(rgba.data(), static_cast<unsigned>(width) * 4) == S_OK;
}

// Renders each frame while earlier ones are encoded and written; empty when all were written.
std::string RenderFrames(CMirqInf* engine, const Options& o, const OutputTarget& target, int width, int height,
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

int Render(const Options& o, const CommonOptions& common) {
  const OutputTarget target = CheckFits(o);
  int width = 0, height = 0;
  ParseSize(o.size, 4096, width, height);
  CMirqInf* engine = getMirq();
  engine->SetPixel(static_cast<unsigned>(width), static_cast<unsigned>(height));
  EngineMessages& messages = *common.messages;
  // Kept across Init, so the back buffer is made with alpha from the start.
  if (o.alpha && engine->SetOutputAlpha(1) != S_OK) return Fail("the engine cannot render with alpha");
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
  auto o = std::make_shared<Options>();
  command.add_option("EFFECT", o->effect, "an effect file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  command.add_option("-o,--output", o->out, "where the frames go (see OUT below)")->required()->type_name("OUT");
  command.add_option("--view", o->view, "the view to render: 0..3 (see VIEWS below)")
      ->check(WholeNumber(0, 3))
      ->type_name("N")
      ->capture_default_str();
  command.add_option("--size", o->size, "the frame's width and height in pixels, each 1..4096")
      ->check(Dimensions(4096))
      ->type_name("WxH")
      ->capture_default_str();
  o->progressOption = command.add_option("--progress", o->progress, "the one moment to render, in percent: 0..100, 37.5 too")
                          ->check(NumberBetween(0, 100))
                          ->type_name("P")
                          ->capture_default_str();
  o->framesOption = command.add_option("--frames", o->frames, "frames spread evenly over 0..100 %: 1..1000")
                        ->check(WholeNumber(1, 1000))
                        ->type_name("N")
                        ->capture_default_str();
  o->progressOption->excludes(o->framesOption);
  o->fpsOption = command.add_option("--fps", o->fps,
                                    "frames per second of a video or GIF, up to 120: 25, 29.97 (kept as 30000/1001), 50")
                     ->check(FrameRateArgument())
                     ->type_name("R")
                     ->capture_default_str();
  o->durationOption =
      command.add_option("--duration", o->duration, "seconds the effect's 0..100 % lasts, at --fps: above 0, up to 600")
          ->check(PositiveUpTo(600))
          ->type_name("SECONDS");
  o->durationOption->excludes(o->framesOption);
  o->progressOption->excludes(o->durationOption);
  command.add_option("--channel", o->channels, "what live channel N shows: a picture, or a video frame by frame")
      ->check(Channel())
      ->type_name("N=FILE")
      ->allow_extra_args(false);
  command.add_option("--channel-fit", o->fit, kChannelFitHelp)
      ->type_name("FIT")
      ->transform(CLI::CheckedTransformer(ChannelFitNames(), CLI::ignore_case));
  command.add_flag("--alpha", o->alpha,
                   "frames keep the effect's transparency (the background is clear): PNG, WebM and QuickTime");
  o->formatOption = command.add_option("--format", o->format,
                                       "OUT's format whatever its name: png, jpg, gif, webm, mov, mp4, y4m, rgba")
                         ->type_name("FMT")
                         ->transform(OneOf(KeysOf(FileFormatNames())));
  o->crfOption = command
                     .add_option("--crf", o->crf,
                                 "video quality, lower is better and larger: H.264 0..51 (default 20), VP9 0..63 (default 24)")
                     ->check(WholeNumber(0, 63))
                     ->type_name("N");
  o->presetOption =
      command
          .add_option("--preset", o->quality.preset,
                      "x264's speed for an .mp4: ultrafast, superfast, veryfast (default), faster, fast, medium, slow, "
                      "slower, veryslow")
          ->transform(OneOf(X264Presets()))
          ->type_name("NAME");
  o->proresOption = command
                        .add_option("--prores", o->prores,
                                    "a .mov's ProRes profile: proxy, lt, 422 (default), hq, 4444 (default with --alpha), "
                                    "4444xq; alpha needs 4444 or 4444xq")
                        ->type_name("PROFILE")
                        ->transform(OneOf(KeysOf(ProResProfileNames())));
  o->fieldsOption = command
                        .add_option("--fields", o->fields,
                                    "interlaced frames of two fields, each at its own moment: tff (top field first) or bff")
                        ->type_name("ORDER")
                        ->transform(OneOf(KeysOf(FieldOrderNames())));
  o->rangeOption = command
                       .add_option("--range", o->range,
                                   "only frames A..B of the whole render's --frames or --duration, counted from 0")
                       ->check(FrameRange())
                       ->type_name("A..B");
  command
      .add_option("--threads", o->threads,
                  "threads that encode frames at once: 1..256 (default: one per core; no more than 8 run)")
      ->check(WholeNumber(1, 256))
      ->type_name("N");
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
      "  NAME.y4m            YUV4MPEG2 frames: 4:4:4 (C444), limited range, BT.709 at HD\n"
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
