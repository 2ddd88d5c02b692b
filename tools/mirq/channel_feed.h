// What `render --channel N=FILE` shows in the live channels: a picture given to the engine
// once, or a video whose next frame is given before every frame rendered.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "stream_input.h"
#include "video/video_decoder.h"

class CMirqInf;

namespace mirq_tool {

class ChannelFeeds {
 public:
  // Each "N=FILE", N in 1..10 (the parser checked the form). A file stb_image knows is a
  // picture, any other is opened as a video, decoded in its own shape at frameHeight; the
  // engine fits both to the frame. A pipe or device is read whole first, under a time limit.
  // Empty when all opened, else why not, naming the file.
  std::string Open(const std::vector<std::string>& channels, int frameHeight);
  // Before frame k: the pictures with the first frame, each video's next frame (its last
  // once it has ended). Empty, or why not, naming the file.
  std::string Feed(CMirqInf& engine, int k);

 private:
  struct Source {
    int channel;
    std::string file;
    std::unique_ptr<StreamInput> input;  // what the readers read of file
    std::unique_ptr<VideoDecoder> video;  // null: a picture, in rgba
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    bool ended = false;
  };
  std::string OpenPicture(Source& feed, FILE* file, int width, int height);

  std::vector<Source> feeds_;
};

}  // namespace mirq_tool
