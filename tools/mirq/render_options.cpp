#include "render_options.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "arguments.h"
#include "channel_fit.h"
#include "command.h"

namespace mirq_tool {
namespace {

constexpr int kGifDelay = 8;  // hundredths of a second, without --fps

FrameRate RateOf(const RenderOptions& o) {
  FrameRate rate;
  ParseFrameRate(o.fps, rate);  // the option's check took it
  return rate;
}

bool KeepsAlpha(const OutputTarget& target) {
  if (target.kind == Output::kVideo) return target.format != FileFormat::kMp4;
  return target.format == FileFormat::kPng || target.format == FileFormat::kRgba;
}

CodecQuality QualityOf(const RenderOptions& o) {
  CodecQuality quality = o.quality;
  if (o.crfOption->count()) quality.crf = o.crf;
  if (o.proresOption->count()) quality.prores = ProResProfileNames().at(o.prores);
  return quality;
}

void CheckVideoFits(const RenderOptions& o, const OutputTarget& target, int height) {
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

}  // namespace

int FrameCount(const RenderOptions& o, Output kind) {
  if (kind == Output::kStill) return 1;
  if (!o.durationOption->count()) return o.frames;
  return std::max(1, static_cast<int>(std::lround(o.duration * RateOf(o).perSecond())));
}

FrameSpan SpanOf(const RenderOptions& o, Output kind) {
  const int whole = FrameCount(o, kind);
  if (!o.rangeOption->count()) return {0, whole};
  int first = 0, last = 0;
  ParseRange(o.range, first, last);  // the option's check took it
  if (last >= whole)
    throw UsageError("--range " + o.range + " passes the render's last frame, " + std::to_string(whole - 1) + " (of " +
                     std::to_string(whole) + " frames from 0)");
  return {first, last - first + 1};
}

FieldOrder FieldsOf(const RenderOptions& o) {
  return o.fieldsOption->count() ? FieldOrderNames().at(o.fields) : FieldOrder::kProgressive;
}

OutputTarget CheckFits(const RenderOptions& o) {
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

Timing TimingOf(const RenderOptions& o, Output kind) {
  Timing timing;
  timing.rate = RateOf(o);
  timing.alpha = o.alpha;
  timing.frames = SpanOf(o, kind).count;
  timing.fields = FieldsOf(o);
  timing.quality = QualityOf(o);
  timing.codecThreads = o.threads;
  // GIF delays are whole hundredths; players slow anything under two down.
  timing.gifDelay =
      o.fpsOption->count() ? std::max(2, static_cast<int>(std::lround(100.0 / timing.rate.perSecond()))) : kGifDelay;
  return timing;
}

int Encoders(const RenderOptions& o) {
  if (o.threads > 0) return o.threads;
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void DeclareRenderOptions(CLI::App& command, RenderOptions& o) {
  command.add_option("EFFECT", o.effect, "an effect file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  command.add_option("-o,--output", o.out, "where the frames go (see OUT below)")->required()->type_name("OUT");
  command.add_option("--view", o.view, "the view to render: 0..3 (see VIEWS below)")
      ->check(WholeNumber(0, 3))
      ->type_name("N")
      ->capture_default_str();
  command.add_option("--size", o.size, "the frame's width and height in pixels, each 1..4096")
      ->check(Dimensions(4096))
      ->type_name("WxH")
      ->capture_default_str();
  o.progressOption = command.add_option("--progress", o.progress, "the one moment to render, in percent: 0..100, 37.5 too")
                          ->check(NumberBetween(0, 100))
                          ->type_name("P")
                          ->capture_default_str();
  o.framesOption = command.add_option("--frames", o.frames, "frames spread evenly over 0..100 %: 1..1000")
                        ->check(WholeNumber(1, 1000))
                        ->type_name("N")
                        ->capture_default_str();
  o.progressOption->excludes(o.framesOption);
  o.fpsOption = command.add_option("--fps", o.fps,
                                    "frames per second of a video, stream or GIF, up to 120: 25, 29.97 (kept as 30000/1001), 50")
                     ->check(FrameRateArgument())
                     ->type_name("R")
                     ->capture_default_str();
  o.durationOption =
      command.add_option("--duration", o.duration, "seconds the effect's 0..100 % lasts, at --fps: above 0, up to 600")
          ->check(PositiveUpTo(600))
          ->type_name("SECONDS");
  o.durationOption->excludes(o.framesOption);
  o.progressOption->excludes(o.durationOption);
  command.add_option("--channel", o.channels, "what live channel N shows: a picture, or a video frame by frame")
      ->check(Channel())
      ->type_name("N=FILE")
      ->allow_extra_args(false);
  command.add_option("--channel-fit", o.fit, kChannelFitHelp)
      ->type_name("FIT")
      ->transform(CLI::CheckedTransformer(ChannelFitNames(), CLI::ignore_case));
  command
      .add_option("--samples", o.samples,
                  "samples per pixel: 4 smooths edges (the default), 1 draws about twice as fast and is as good for "
                  "wipes between flat pictures")
      ->check(CLI::IsMember({1, 4}))
      ->type_name("1|4");
  command.add_flag("--alpha", o.alpha,
                   "frames keep the effect's transparency (the background is clear): PNG, WebM, QuickTime and rgba");
  o.formatOption = command.add_option("--format", o.format,
                                       "OUT's format whatever its name: png, jpg, gif, webm, mov, mp4, y4m, rgba")
                         ->type_name("FMT")
                         ->transform(OneOf(KeysOf(FileFormatNames())));
  o.crfOption = command
                     .add_option("--crf", o.crf,
                                 "video quality, lower is better and larger: H.264 0..51 (default 20), VP9 0..63 (default 24)")
                     ->check(WholeNumber(0, 63))
                     ->type_name("N");
  o.presetOption =
      command
          .add_option("--preset", o.quality.preset,
                      "x264's speed for an .mp4: ultrafast, superfast, veryfast (default), faster, fast, medium, slow, "
                      "slower, veryslow")
          ->transform(OneOf(X264Presets()))
          ->type_name("NAME");
  o.proresOption = command
                        .add_option("--prores", o.prores,
                                    "a .mov's ProRes profile: proxy, lt, 422 (default), hq, 4444 (default with --alpha), "
                                    "4444xq; alpha needs 4444 or 4444xq")
                        ->type_name("PROFILE")
                        ->transform(OneOf(KeysOf(ProResProfileNames())));
  o.fieldsOption = command
                        .add_option("--fields", o.fields,
                                    "interlaced frames of two fields, each at its own moment: tff (top field first) or bff")
                        ->type_name("ORDER")
                        ->transform(OneOf(KeysOf(FieldOrderNames())));
  o.rangeOption = command
                       .add_option("--range", o.range,
                                   "only frames A..B of the whole render's --frames or --duration, counted from 0")
                       ->check(FrameRange())
                       ->type_name("A..B");
  command
      .add_option("--threads", o.threads,
                  "threads that encode pictures at once (no more than 8 run) or that a video's codec uses (H.264: "
                  "up to 4): 1..256 (default: one per core)")
      ->check(WholeNumber(1, 256))
      ->type_name("N");
}

}  // namespace mirq_tool
