// Frames of a video file, through FFmpeg, as RGBA8 pictures of a chosen size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mirq_tool {

class VideoDecoder {
 public:
  // Nothing, with error naming the file and why, when it cannot be opened or has no video.
  static std::unique_ptr<VideoDecoder> Open(const std::string& path, std::string& error);
  virtual ~VideoDecoder() = default;

  // The stream's own size.
  virtual int width() const = 0;
  virtual int height() const = 0;

  // The next frame scaled to width x height, straight RGBA8, top row first. False at the end
  // of the stream or on a decoding error (error then says why; empty at the end).
  virtual bool Next(int width, int height, std::vector<uint8_t>& rgba, std::string& error) = 0;
};

}  // namespace mirq_tool
