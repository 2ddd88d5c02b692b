// What the editor's live channels show: the command line's pictures, then the pictures or
// videos the Channels menu gave, a video's next frame before every frame drawn.
#pragma once

#include <mirq/MirqTypes.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "channel_feed.h"
#include "view_channels.h"

class CMirqInf;

namespace mirq_tool {

constexpr int kChannels = 10;

class EditChannels {
 public:
  EditChannels(CMirqInf* engine, const std::vector<ChannelPicture>& pictures, MIRQ_CHANNEL_FIT fit)
      : engine_(engine), pictures_(pictures), fit_(fit) {}

  // Channel 1..10 shows file from now on; empty, or why not, when it keeps what it showed.
  std::string Give(int channel, const std::filesystem::path& file);
  // What the menu gave each channel; empty for none.
  const std::array<std::string, kChannels>& files() const { return files_; }
  // Everything again from its first frame, after the engine drew with the signal pictures.
  void ShowAgain();
  // Before each frame drawn: empty, or why a channel could not be fed, said once.
  std::string Feed();

 private:
  CMirqInf* engine_;
  const std::vector<ChannelPicture>& pictures_;
  MIRQ_CHANNEL_FIT fit_;
  std::array<std::string, kChannels> files_;
  std::unique_ptr<ChannelFeeds> feeds_;
  int fed_ = 0;  // frames fed since the channels were last shown
  std::string failed_;
};

}  // namespace mirq_tool
