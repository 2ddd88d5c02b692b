// What mirq view and mirq edit are told on their command lines: the effect, pictures for the
// live channels and how they fit, and frames to measure.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "view_channels.h"

namespace CLI {
class App;
}

namespace mirq_tool {

struct WindowOptions {
  std::string effect;  // as named on the command line; for mirq edit, empty makes a new effect
  std::vector<ChannelPicture> channels;
  MIRQ_CHANNEL_FIT fit = MIRQ_FIT_INSIDE;
  int measure = 0;  // frames to draw and time, then close; 0: run until closed
};

// Declares --channel, --channel-fit and --measure into options; the call returned, once the
// command line is parsed, reads the channels given into options.
std::function<void()> DeclareWindowOptions(CLI::App& command, WindowOptions& options);

}  // namespace mirq_tool
