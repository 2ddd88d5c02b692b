#include "channel_feed.h"

#include <mirq/mirq.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "arguments.h"

namespace mirq_tool {
namespace {

// Bigger pictures are refused before they are decoded; the engine takes no more anyway.
constexpr int kLargestPicture = 8192;

}  // namespace

std::string ChannelFeeds::OpenPicture(Source& feed, FILE* file, int width, int height) {
  if (width > kLargestPicture || height > kLargestPicture)
    return feed.file + ": a picture of " + std::to_string(width) + "x" + std::to_string(height) +
           " is larger than a channel takes";
  int channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_file(file, &width, &height, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) return feed.file + ": " + stbi_failure_reason();
  feed.width = width, feed.height = height;
  feed.rgba.assign(pixels.get(), pixels.get() + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  return {};
}

std::string ChannelFeeds::Open(const std::vector<std::string>& channels, int frameHeight) {
  for (const std::string& text : channels) {
    Source feed;
    if (!ParseChannel(text, feed.channel, feed.file)) return "--channel " + text + ": not N=FILE with N 1..10";
    for (const Source& other : feeds_)
      if (other.channel == feed.channel)
        return "--channel " + text + ": channel " + std::to_string(feed.channel) + " is fed twice";
    feed.input = std::make_unique<StreamInput>();
    if (std::string error = feed.input->Open(feed.file); !error.empty()) return error;
    // A picture by its header; anything else is the video decoder's to open or refuse.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(feed.input->path().c_str(), "rb"), std::fclose);
    int pictureWidth = 0, pictureHeight = 0, channelsIn = 0;
    if (file && stbi_info_from_file(file.get(), &pictureWidth, &pictureHeight, &channelsIn)) {
      if (std::string error = OpenPicture(feed, file.get(), pictureWidth, pictureHeight); !error.empty()) return error;
    } else {
      std::string error;
      feed.video = VideoDecoder::Open(feed.input->path(), error);
      if (!feed.video) return feed.input->Named(error);
      // Its own shape at the frame's height: the engine fits it to the frame as asked.
      const int shaped = static_cast<int>(std::lround(static_cast<double>(feed.video->width()) * frameHeight /
                                                      std::max(1, feed.video->height())));
      feed.width = std::clamp(shaped, 1, kLargestPicture), feed.height = frameHeight;
    }
    feeds_.push_back(std::move(feed));
  }
  return {};
}

std::string ChannelFeeds::Feed(CMirqInf& engine, int k) {
  for (Source& feed : feeds_) {
    if (feed.video && !feed.ended) {
      std::string error;
      if (!feed.video->Next(feed.width, feed.height, feed.rgba, error)) {
        if (!error.empty()) return feed.input->Named(error);
        if (k == 0) return feed.file + ": the video has no frames";
        feed.ended = true;  // the last frame stays in the channel
        continue;
      }
    } else if (k > 0) {
      continue;
    }
    if (engine.SetChannelFrame(feed.channel, feed.rgba.data(), static_cast<unsigned>(feed.width),
                               static_cast<unsigned>(feed.height), static_cast<unsigned>(feed.width) * 4) != S_OK)
      return feed.file + ": channel " + std::to_string(feed.channel) + " cannot show a frame of " +
             std::to_string(feed.width) + "x" + std::to_string(feed.height);
  }
  return {};
}

}  // namespace mirq_tool
