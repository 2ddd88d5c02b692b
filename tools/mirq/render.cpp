// Frames of an effect file: one picture, numbered pictures, an animated GIF or a video, with
// pictures or videos in its live channels.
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
  CLI::Option *progressOption = nullptr, *framesOption = nullptr, *fpsOption = nullptr, *durationOption = nullptr;
};

bool KeepsAlpha(const std::string& out, Output kind) {
  if (kind == Output::kVideo) return VideoFormatOf(out) != VideoFormat::kMp4;
  return kind != Output::kAnimation && FormatOf(out) == Format::kPng;
}

Output CheckFits(const Options& o) {
  Output kind = Output::kStill;
  if (const std::string error = ParseOutput(o.out, kind); !error.empty()) throw UsageError(error);
  for (const CLI::Option* option : {o.framesOption, o.fpsOption, o.durationOption})
    if (kind == Output::kStill && option->count())
      throw UsageError(option->get_name() + " needs OUT as a pattern like frame_%03d.png, a .gif or a video");
  if (kind != Output::kStill && o.progressOption->count())
    throw UsageError("--progress renders one picture: OUT must be a .png or .jpg");
  if (o.alpha && !KeepsAlpha(o.out, kind))
    throw UsageError("--alpha needs OUT that keeps alpha: a .png picture or pattern, a .webm or a .mov");
  int width = 0, height = 0;
  ParseSize(o.size, 4096, width, height);
  if (kind == Output::kVideo && (width % 2 || height % 2))
    throw UsageError("a video's frames need an even width and height, not " + o.size);
  return kind;
}

FrameRate RateOf(const Options& o) {
  FrameRate rate;
  ParseFrameRate(o.fps, rate);  // the option's check took it
  return rate;
}

// --frames, or as many as --duration takes at the frame rate.
int FrameCount(const Options& o, Output kind) {
  if (kind == Output::kStill) return 1;
  if (!o.durationOption->count()) return o.frames;
  return std::max(1, static_cast<int>(std::lround(o.duration * RateOf(o).perSecond())));
}

Timing TimingOf(const Options& o, Output kind) {
  Timing timing;
  timing.rate = RateOf(o);
  timing.alpha = o.alpha;
  timing.frames = FrameCount(o, kind);
  // GIF delays are whole hundredths; players slow anything under two down.
  timing.gifDelay =
      o.fpsOption->count() ? std::max(2, static_cast<int>(std::lround(100.0 / timing.rate.perSecond()))) : kGifDelay;
  return timing;
}

// Frame k of count, spread evenly: the first at 0 and the last at 100.
float FrameProgress(int k, int count) {
  return count == 1 ? 0.0f : static_cast<float>(static_cast<double>(k) * 100 / (count - 1));
}

int Encoders(const Options& o) {
  if (o.threads > 0) return o.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

// Renders each frame while earlier ones are encoded and written; empty when all were written.
std::string RenderFrames(CMirqInf* engine, const Options& o, Output kind, int width, int height, bool quiet) {
  ChannelFeeds feeds;
  if (std::string error = feeds.Open(o.channels, height); !error.empty()) return error;
  const std::unique_ptr<FrameWriter> writer = MakeFrameWriter(o.out, kind, TimingOf(o, kind));
  const PipelineShape shape{FrameCount(o, kind), width, height, writer->EncoderThreads(Encoders(o))};
  ProgressDisplay display(shape.frames, quiet);
  const auto render = [&](int k, Picture& frame) {
    const float progress = kind == Output::kStill ? static_cast<float>(o.progress) : FrameProgress(k, shape.frames);
    if (std::string error = feeds.Feed(*engine, k); !error.empty()) return error;
    if (engine->RenderAt(o.view, progress, 0) != S_OK ||
        engine->ReadFrame(frame.rgba.data(), static_cast<unsigned>(frame.width) * 4) != S_OK)
      return o.effect + ": cannot render frame " + std::to_string(k);
    return std::string();
  };
  return RunFramePipeline(shape, render, *writer, [&](int) { display.FrameDone(); });
}

int Render(const Options& o, const CommonOptions& common) {
  const Output kind = CheckFits(o);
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
  const std::string error = RenderFrames(engine, o, kind, width, height, common.quiet);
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
      "OUT (the extension chooses the format):\n"
      "  NAME.png, NAME.jpg  one picture, at --progress\n"
      "  -                   one PNG picture on standard output\n"
      "  NAME_%03d.png       numbered pictures, one per frame (.png or .jpg; one %d)\n"
      "  NAME.gif            an animated GIF of --frames frames\n"
      "  NAME.webm           VP9 video (NAME.mov: ProRes 422, 4444 with --alpha; NAME.mp4: H.264)\n"
      "Frames go to a temporary file beside OUT, renamed when complete.\n"
      "TIME: --frames N spread over 0..100 %, or --duration S at --fps R (default 25; a GIF\n"
      "  without --fps shows 12.5 frames a second). Frames fall between whole percents.\n"
      "CHANNELS: --channel N=FILE, N 1..10, repeated for each channel: a picture is shown\n"
      "  throughout, a video gives one frame per frame and holds its last.");
  return [o](const CommonOptions& common) { return Render(*o, common); };
}

}  // namespace mirq_tool
