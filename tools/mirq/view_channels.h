// --channel N=PICTURE: a picture the user gives shown on live channel N's video materials.
#pragma once

#include <mirq/MirqTypes.h>

#include <string>
#include <vector>

class CMirqInf;

namespace mirq_tool {

struct ChannelPicture {
  int channel = 0;
  std::string picture;
};

// "N=PICTURE" with N in 1..10; empty when it parses, else why not.
std::string ParseChannel(const std::string& text, ChannelPicture& out);

// Decodes each picture and hands it to the engine, fitted to the frame as fit says; empty
// when all were shown, else why not.
std::string ShowChannelPictures(CMirqInf* engine, const std::vector<ChannelPicture>& pictures, MIRQ_CHANNEL_FIT fit);

}  // namespace mirq_tool
