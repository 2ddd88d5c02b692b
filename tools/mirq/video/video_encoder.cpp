#include "video/video_encoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "video/colour_standard.h"
#include "video/ffmpeg_error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace mirq_tool {
namespace {

struct Choice {
  const char* container;
  const char* encoder;
  AVPixelFormat withAlpha;  // AV_PIX_FMT_NONE: the format keeps no alpha
  AVPixelFormat opaque;
};

Choice ChoiceOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::kWebm: return {"webm", "libvpx-vp9", AV_PIX_FMT_YUVA420P, AV_PIX_FMT_YUV420P};
    case VideoFormat::kMov: return {"mov", "prores_ks", AV_PIX_FMT_YUVA444P10LE, AV_PIX_FMT_YUV422P10LE};
    case VideoFormat::kMp4: break;
  }
  return {"mp4", "libx264", AV_PIX_FMT_NONE, AV_PIX_FMT_YUV420P};
}

// libvpx's own look-ahead, in frames, allocated in full when the encoder opens.
constexpr int kVpxLookAhead = 25;

// Settings for speed at a quality that keeps a stinger clean.
void Tune(AVCodecContext& codec, VideoFormat format, bool alpha, int frames) {
  switch (format) {
    case VideoFormat::kWebm:
      if (frames > 0) av_opt_set_int(codec.priv_data, "lag-in-frames", std::min(frames, kVpxLookAhead), 0);
      av_opt_set_int(codec.priv_data, "crf", 24, 0);
      av_opt_set(codec.priv_data, "deadline", "good", 0);
      av_opt_set_int(codec.priv_data, "cpu-used", 5, 0);
      av_opt_set_int(codec.priv_data, "row-mt", 1, 0);
      if (alpha) av_opt_set_int(codec.priv_data, "auto-alt-ref", 0, 0);
      codec.bit_rate = 0;
      break;
    case VideoFormat::kMov:
      av_opt_set(codec.priv_data, "profile", alpha ? "4444" : "standard", 0);
      codec.codec_tag = 0;
      break;
    case VideoFormat::kMp4:
      av_opt_set(codec.priv_data, "preset", "veryfast", 0);
      av_opt_set_int(codec.priv_data, "crf", 20, 0);
      break;
  }
}

class FfmpegEncoder final : public VideoEncoder {
 public:
  ~FfmpegEncoder() override {
    if (output_ && output_->pb) avio_closep(&output_->pb);
    avformat_free_context(output_);
    avcodec_free_context(&codec_);
    av_frame_free(&frame_);
    av_packet_free(&packet_);
    sws_freeContext(scaler_);
  }

  std::string Start(const std::string& path, VideoFormat format, int width, int height, FrameRate rate, bool alpha,
                    int frames) {
    const Choice choice = ChoiceOf(format);
    if (alpha && choice.withAlpha == AV_PIX_FMT_NONE) return std::string(choice.container) + " keeps no alpha";
    const AVPixelFormat pixels = alpha ? choice.withAlpha : choice.opaque;
    if (width <= 0 || height <= 0 || width % 2 || height % 2)
      return "video frames need an even width and height, not " + std::to_string(width) + "x" + std::to_string(height);
    if (rate.numerator <= 0 || rate.denominator <= 0) return "video needs a positive frame rate";
    int result = avformat_alloc_output_context2(&output_, nullptr, choice.container, path.c_str());
    if (result < 0) return FfmpegError(result);
    const AVCodec* encoder = avcodec_find_encoder_by_name(choice.encoder);
    if (!encoder) return std::string("this FFmpeg has no ") + choice.encoder + " encoder";
    codec_ = avcodec_alloc_context3(encoder);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!codec_ || !frame_ || !packet_) return "out of memory";
    codec_->width = width;
    codec_->height = height;
    codec_->time_base = {rate.denominator, rate.numerator};
    codec_->framerate = {rate.numerator, rate.denominator};
    codec_->pix_fmt = pixels;
    codec_->gop_size = std::max(1, static_cast<int>(std::lround(rate.perSecond())));  // a key frame a second
    // Tagged in the stream and, from there, in the container.
    const ColourStandard colour = ColourStandardFor(width, height);
    codec_->colorspace = colour.space;
    codec_->color_primaries = colour.primaries;
    codec_->color_trc = colour.transfer;
    codec_->color_range = AVCOL_RANGE_MPEG;
    if (output_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Tune(*codec_, format, alpha, frames);
    if ((result = avcodec_open2(codec_, encoder, nullptr)) < 0) return choice.encoder + (": " + FfmpegError(result));
    stream_ = avformat_new_stream(output_, nullptr);
    if (!stream_) return "out of memory";
    stream_->time_base = codec_->time_base;
    if ((result = avcodec_parameters_from_context(stream_->codecpar, codec_)) < 0) return FfmpegError(result);
    if ((result = avio_open(&output_->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
      return "cannot write " + path + ": " + FfmpegError(result);
    if ((result = avformat_write_header(output_, nullptr)) < 0) return "cannot write " + path + ": " + FfmpegError(result);
    frame_->format = pixels;
    frame_->width = width;
    frame_->height = height;
    if ((result = av_frame_get_buffer(frame_, 0)) < 0) return FfmpegError(result);
    scaler_ = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, pixels, SWS_POINT, nullptr, nullptr,
                             nullptr);
    if (!scaler_) return "no conversion from RGBA to the encoder's pixels";
    ConvertRgbToStandard(scaler_, colour);
    frame_->colorspace = colour.space;
    frame_->color_primaries = colour.primaries;
    frame_->color_trc = colour.transfer;
    frame_->color_range = AVCOL_RANGE_MPEG;
    path_ = path;
    return {};
  }

  std::string Add(const uint8_t* rgba, int rowBytes) override {
    int result = av_frame_make_writable(frame_);
    if (result < 0) return FfmpegError(result);
    const uint8_t* source[1] = {rgba};
    const int stride[1] = {rowBytes};
    sws_scale(scaler_, source, stride, 0, codec_->height, frame_->data, frame_->linesize);
    frame_->pts = next_++;
    return Send(frame_);
  }

  std::string Finish() override {
    if (std::string error = Send(nullptr); !error.empty()) return error;
    int result = av_write_trailer(output_);
    if (result >= 0) result = avio_closep(&output_->pb);
    return result < 0 ? "cannot write " + path_ + ": " + FfmpegError(result) : std::string();
  }

 private:
  // Encodes a frame (null: the end) and writes every packet the encoder gives back.
  std::string Send(AVFrame* frame) {
    int result = avcodec_send_frame(codec_, frame);
    if (result < 0) return codec_->codec->name + (": " + FfmpegError(result));
    while ((result = avcodec_receive_packet(codec_, packet_)) >= 0) {
      // Every frame lasts one frame time: without it a container's edit list ends at the start
      // of the last frame, and players drop it.
      if (packet_->duration == 0) packet_->duration = 1;
      av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
      packet_->stream_index = stream_->index;
      if ((result = av_interleaved_write_frame(output_, packet_)) < 0)
        return "cannot write " + path_ + ": " + FfmpegError(result);
    }
    return result == AVERROR(EAGAIN) || result == AVERROR_EOF ? std::string() : FfmpegError(result);
  }

  AVFormatContext* output_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVStream* stream_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  SwsContext* scaler_ = nullptr;
  int64_t next_ = 0;
  std::string path_;
};

}  // namespace

std::optional<VideoFormat> VideoFormatOf(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "webm") return VideoFormat::kWebm;
  if (extension == "mov") return VideoFormat::kMov;
  if (extension == "mp4") return VideoFormat::kMp4;
  return std::nullopt;
}

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const std::string& path, VideoFormat format, int width, int height,
                                                 FrameRate rate, bool alpha, std::string& error, int frames) {
  QuietFfmpeg();
  auto encoder = std::make_unique<FfmpegEncoder>();
  error = encoder->Start(path, format, width, height, rate, alpha, frames);
  if (!error.empty()) return nullptr;
  return encoder;
}

}  // namespace mirq_tool
