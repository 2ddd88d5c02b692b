// libobs alone, without OBS's window: its video on an Xvfb server, the system's image source
// and the Mirq module from the build tree loaded, and every output frame (RGBA) watched
// through a raw-video callback. One per test process: libobs is process-wide.
#pragma once

#include <obs.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/x_server.h"

namespace mirq::test {

struct Rgba {
  uint32_t width = 0, height = 0;
  std::vector<uint8_t> pixels;  // top row first, rows width * 4 apart
};

// Peak signal-to-noise ratio over the colour channels, in dB; infinite for equal pictures.
double Psnr(const Rgba& a, const Rgba& b);

class ObsHost {
 public:
  // Null, with why, when OBS's video cannot start or a module cannot be loaded.
  static std::unique_ptr<ObsHost> Start(uint32_t width, uint32_t height, uint32_t fps, std::string& why);
  ~ObsHost();
  ObsHost(const ObsHost&) = delete;
  ObsHost& operator=(const ObsHost&) = delete;

  // An image source showing picture (written as a PNG under the host's own folder).
  obs_source_t* ImageSource(const std::string& name, const Rgba& picture);
  // The frame after count more frames have come out; what OBS was told before the call is on
  // screen by then. Empty after ten seconds without frames.
  Rgba FrameAfter(int count);
  // The log lines so far that contain text.
  std::vector<std::string> LogLines(const std::string& text);

 private:
  ObsHost() = default;
  static void OnFrame(void* host, video_data* frame);
  static void OnLog(int level, const char* format, va_list args, void* host);

  std::unique_ptr<XServer> x_;
  std::filesystem::path folder_;
  bool started_ = false;
  std::mutex mutex_;
  std::condition_variable frames_;
  uint64_t frameCount_ = 0;
  Rgba last_;
  std::vector<std::string> log_;
};

}  // namespace mirq::test
