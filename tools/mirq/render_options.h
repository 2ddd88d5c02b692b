// What `mirq render` is asked for: its options as parsed, checked together, and the output,
// frames and timing they make.
#pragma once

#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "output/frame_writer.h"

namespace mirq_tool {

struct RenderOptions {
  std::string effect, out, size = "384x216";  // 16:9, as HD and UHD programmes are
  int view = 0, frames = 12;
  std::string fps = "25";  // a video's without --fps
  double progress = 50;
  MIRQ_CHANNEL_FIT fit = MIRQ_FIT_INSIDE;
  double duration = 0;
  int threads = 0;  // encoder threads; 0: one per core
  int samples = 4;  // per pixel
  bool alpha = false;
  std::vector<std::string> channels;
  std::string format, prores, fields, range;  // the words as given, lower case
  int crf = 0;
  CodecQuality quality;
  CLI::Option *progressOption = nullptr, *framesOption = nullptr, *fpsOption = nullptr, *durationOption = nullptr,
              *formatOption = nullptr, *crfOption = nullptr, *presetOption = nullptr, *proresOption = nullptr,
              *fieldsOption = nullptr, *rangeOption = nullptr;
};

// Declares every option of the command into o, checked as they are read.
void DeclareRenderOptions(CLI::App& command, RenderOptions& o);

// The output the options ask for; a UsageError when they do not fit together or with it.
OutputTarget CheckFits(const RenderOptions& o);

// The whole render's frames: --frames, or as many as --duration takes at the frame rate.
int FrameCount(const RenderOptions& o, Output kind);

// The frames this run renders: --range of the whole render, or all of it.
struct FrameSpan {
  int first = 0, count = 1;
};
FrameSpan SpanOf(const RenderOptions& o, Output kind);

FieldOrder FieldsOf(const RenderOptions& o);
Timing TimingOf(const RenderOptions& o, Output kind);
// Encoder threads: --threads, or one per core.
int Encoders(const RenderOptions& o);

}  // namespace mirq_tool
