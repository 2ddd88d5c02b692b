// Video files from rendered frames, through FFmpeg: WebM with VP9 (alpha kept when asked),
// QuickTime with ProRes 422, or 4444 keeping alpha when asked, and MP4 with H.264 (never
// alpha); progressive or interlaced.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "video/codec_options.h"

namespace mirq_tool {

enum class VideoFormat { kWebm, kMov, kMp4 };

// By extension, any case: .webm, .mov, .mp4; nothing for any other name.
std::optional<VideoFormat> VideoFormatOf(const std::string& name);

// Frames per second as a fraction, so that the NTSC rates stay exact: 30000/1001, not 29.97.
struct FrameRate {
  constexpr FrameRate(int perSecond = 25) : numerator(perSecond), denominator(1) {}
  constexpr FrameRate(int n, int d) : numerator(n), denominator(d) {}
  double perSecond() const { return static_cast<double>(numerator) / denominator; }
  int numerator, denominator;
};

// What the encoder is told beyond the size, rate and alpha.
struct EncoderOptions {
  // How many frames the video gets, when known: spares the encoder looking further ahead
  // than the video lasts (at 4K each frame it would look ahead holds 12 MB or more).
  int frames = 0;
  FieldOrder fields = FieldOrder::kProgressive;
  CodecQuality quality;
  // Threads the codec compresses with; 0: one per core.
  int threads = 0;
};

class VideoEncoder {
 public:
  // Opens path for writing frames of width x height at rate frames per second. Nothing, with
  // error saying why, when the file or the encoder cannot be made or the options do not fit
  // the format. Interlaced frames need a height divisible by 4: each field is subsampled on
  // its own.
  static std::unique_ptr<VideoEncoder> Open(const std::string& path, VideoFormat format, int width, int height,
                                            FrameRate rate, bool alpha, std::string& error,
                                            const EncoderOptions& options = {});
  virtual ~VideoEncoder() = default;

  // One frame: straight (not premultiplied) RGBA8, top row first, rows rowBytes apart. Empty
  // when encoded, else why not.
  virtual std::string Add(const uint8_t* rgba, int rowBytes) = 0;
  // Drains the encoder and completes the file. Empty when done, else why not.
  virtual std::string Finish() = 0;
};

}  // namespace mirq_tool
