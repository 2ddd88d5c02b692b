// mirq edit: the viewer's window grown into an editor of effects.
#pragma once

#include <string>
#include <vector>

#include "view_channels.h"

namespace mirq_tool {

struct EditOptions {
  std::string effect;  // empty: a new effect
  std::vector<ChannelPicture> channels;
  MIRQ_CHANNEL_FIT fit = MIRQ_FIT_INSIDE;
  int measure = 0;  // frames to draw and time, then close; 0: run until closed
};

struct CommonOptions;

// Runs the editor until its window closes; the exit status, after printing why on failure.
int RunEditor(const EditOptions& options, const CommonOptions& common);

}  // namespace mirq_tool
