#include "obs_host.h"

#include <obs-nix-platform.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

namespace mirq::test {

double Psnr(const Rgba& a, const Rgba& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 0;
  double squares = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    if (i % 4 == 3) continue;
    const double d = double(a.pixels[i]) - double(b.pixels[i]);
    squares += d * d;
  }
  const double mse = squares / (a.pixels.size() / 4 * 3);
  return mse == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / mse);
}

std::unique_ptr<ObsHost> ObsHost::Start(uint32_t width, uint32_t height, uint32_t fps, std::string& why) {
  std::unique_ptr<ObsHost> host(new ObsHost);
  if (!(host->x_ = XServer::Start(XServer::Use::kXvfb, "1280x720x24"))) {
    why = "no Xvfb";
    return nullptr;
  }
  host->folder_ = std::filesystem::temp_directory_path() / ("mirq-obs-" + std::to_string(getpid()));
  std::filesystem::create_directories(host->folder_);
  base_set_log_handler(&ObsHost::OnLog, host.get());
  obs_set_nix_platform(OBS_NIX_PLATFORM_X11_EGL);
  obs_set_nix_platform_display(host->x_->display());
  if (!(host->started_ = obs_startup("en-US", nullptr, nullptr))) {
    why = "obs_startup failed";
    return nullptr;
  }
  obs_video_info video = {};
  video.graphics_module = "libobs-opengl";
  video.fps_num = fps;
  video.fps_den = 1;
  video.base_width = video.output_width = width;
  video.base_height = video.output_height = height;
  // libobs 29 hands out zeros for RGBA output; BGRA comes out right and is swapped per frame.
  video.output_format = VIDEO_FORMAT_BGRA;
  video.gpu_conversion = true;
  video.colorspace = VIDEO_CS_SRGB;
  video.range = VIDEO_RANGE_FULL;
  video.scale_type = OBS_SCALE_BILINEAR;
  if (const int result = obs_reset_video(&video); result != OBS_VIDEO_SUCCESS) {
    why = "obs_reset_video failed: " + std::to_string(result);
    return nullptr;
  }
  const std::pair<std::string, std::string> modules[] = {
      {MIRQ_OBS_SYSTEM_PLUGINS "/image-source.so", MIRQ_OBS_SYSTEM_DATA "/image-source"},
      {MIRQ_OBS_MODULE "/bin/64bit/mirq.so", MIRQ_OBS_MODULE "/data"},
  };
  for (const auto& [binary, data] : modules) {
    obs_module_t* module = nullptr;
    if (obs_open_module(&module, binary.c_str(), data.c_str()) != MODULE_SUCCESS || !obs_init_module(module)) {
      why = "cannot load " + binary;
      return nullptr;
    }
  }
  obs_add_raw_video_callback(nullptr, &ObsHost::OnFrame, host.get());
  // Running means frames coming out; libobs shut down before its first frame leaks.
  if (host->FrameAfter(1).pixels.empty()) {
    why = "OBS's video gives no frames";
    return nullptr;
  }
  return host;
}

ObsHost::~ObsHost() {
  if (started_) {
    obs_remove_raw_video_callback(&ObsHost::OnFrame, this);
    for (int channel = 0; channel < MAX_CHANNELS; ++channel) obs_set_output_source(channel, nullptr);
    obs_shutdown();
  }
  base_set_log_handler(nullptr, nullptr);
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

obs_source_t* ObsHost::ImageSource(const std::string& name, const Rgba& picture) {
  const std::filesystem::path file = folder_ / (name + ".png");
  stbi_write_png(file.c_str(), int(picture.width), int(picture.height), 4, picture.pixels.data(),
                 int(picture.width * 4));
  obs_data_t* settings = obs_data_create();
  obs_data_set_string(settings, "file", file.c_str());
  obs_source_t* source = obs_source_create("image_source", name.c_str(), settings, nullptr);
  obs_data_release(settings);
  return source;
}

Rgba ObsHost::FrameAfter(int count) {
  std::unique_lock lock(mutex_);
  const uint64_t until = frameCount_ + count;
  if (!frames_.wait_for(lock, std::chrono::seconds(10), [&] { return frameCount_ >= until; })) return {};
  return last_;
}

std::vector<std::string> ObsHost::LogLines(const std::string& text) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> lines;
  for (const std::string& line : log_)
    if (line.find(text) != std::string::npos) lines.push_back(line);
  return lines;
}

void ObsHost::OnFrame(void* data, video_data* frame) {
  auto& host = *static_cast<ObsHost*>(data);
  const video_output_info* info = video_output_get_info(obs_get_video());
  std::lock_guard lock(host.mutex_);
  host.last_.width = info->width;
  host.last_.height = info->height;
  host.last_.pixels.resize(size_t{info->width} * info->height * 4);
  for (uint32_t y = 0; y < info->height; ++y) {
    const uint8_t* from = frame->data[0] + size_t{y} * frame->linesize[0];
    uint8_t* to = host.last_.pixels.data() + size_t{y} * info->width * 4;
    for (uint32_t x = 0; x < info->width; ++x, from += 4, to += 4) {
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
      to[3] = from[3];
    }
  }
  ++host.frameCount_;
  host.frames_.notify_all();
}

void ObsHost::OnLog(int level, const char* format, va_list args, void* data) {
  char line[4096];
  std::vsnprintf(line, sizeof line, format, args);
  if (level <= LOG_WARNING) std::fprintf(stderr, "obs: %s\n", line);
  auto& host = *static_cast<ObsHost*>(data);
  std::lock_guard lock(host.mutex_);
  host.log_.push_back(line);
}

}  // namespace mirq::test
