// mirq view: an effect in a window, to play, navigate, pick and save.
#pragma once

#include <string>
#include <vector>

#include "view_channels.h"

namespace mirq_tool {

struct ViewOptions {
  std::string effect;  // as named on the command line
  std::vector<ChannelPicture> channels;
  MIRQ_CHANNEL_FIT fit = MIRQ_FIT_INSIDE;
  int measure = 0;  // frames to draw and time, then close; 0: run until closed
};

struct CommonOptions;

// Runs the window until it is closed; the exit status, after printing why on failure.
int RunViewer(const ViewOptions& options, const CommonOptions& common);

}  // namespace mirq_tool
