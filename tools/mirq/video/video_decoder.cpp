#include "video/video_decoder.h"

#include "video/colour_standard.h"
#include "video/ffmpeg_error.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace mirq_tool {
namespace {

constexpr int kLargestSide = 16384;

// VP9 keeps its alpha beside the picture; only libvpx's decoder puts it back.
const AVCodec* DecoderFor(const AVCodecParameters& parameters) {
  if (parameters.codec_id == AV_CODEC_ID_VP9)
    if (const AVCodec* vpx = avcodec_find_decoder_by_name("libvpx-vp9")) return vpx;
  return avcodec_find_decoder(parameters.codec_id);
}

class FfmpegDecoder final : public VideoDecoder {
 public:
  ~FfmpegDecoder() override {
    sws_freeContext(scaler_);
    av_packet_free(&packet_);
    av_frame_free(&frame_);
    avcodec_free_context(&codec_);
    avformat_close_input(&input_);
  }

  std::string Start(const std::string& path) {
    path_ = path;
    int result = avformat_open_input(&input_, path.c_str(), nullptr, nullptr);
    if (result < 0) return "cannot open " + path + ": " + FfmpegError(result);
    if ((result = avformat_find_stream_info(input_, nullptr)) < 0) return Failure(result);
    stream_ = av_find_best_stream(input_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream_ < 0) return path + " holds no video";
    const AVCodecParameters& parameters = *input_->streams[stream_]->codecpar;
    if (parameters.width <= 0 || parameters.height <= 0 || parameters.width > kLargestSide ||
        parameters.height > kLargestSide)
      return path + ": a video of " + std::to_string(parameters.width) + "x" + std::to_string(parameters.height) +
             " is not read";
    const AVCodec* decoder = DecoderFor(parameters);
    if (!decoder) return path + ": no decoder for its video";
    codec_ = avcodec_alloc_context3(decoder);
    frame_ = av_frame_alloc();
    packet_ = av_packet_alloc();
    if (!codec_ || !frame_ || !packet_) return "out of memory";
    if ((result = avcodec_parameters_to_context(codec_, &parameters)) < 0) return Failure(result);
    if ((result = avcodec_open2(codec_, decoder, nullptr)) < 0) return Failure(result);
    return {};
  }

  int width() const override { return codec_->width; }
  int height() const override { return codec_->height; }

  bool Next(int width, int height, std::vector<uint8_t>& rgba, std::string& error) override {
    error.clear();
    if (!Decode(error)) return false;
    // The scaler and its colour matrix are set up again only when the frames or the size asked change.
    const Conversion wanted{frame_->width, frame_->height, frame_->format, width, height, frame_->colorspace,
                            frame_->color_range};
    if (!scaler_ || wanted != conversion_) {
      scaler_ = sws_getCachedContext(scaler_, frame_->width, frame_->height, static_cast<AVPixelFormat>(frame_->format),
                                     width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
      if (!scaler_) {
        error = path_ + ": no conversion of its pixels to RGBA";
        return false;
      }
      ConvertToRgb(scaler_, frame_->colorspace, frame_->color_range, frame_->width, frame_->height);
      conversion_ = wanted;
    }
    rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    uint8_t* target[1] = {rgba.data()};
    const int stride[1] = {width * 4};
    sws_scale(scaler_, frame_->data, frame_->linesize, 0, frame_->height, target, stride);
    return true;
  }

 private:
  std::string Failure(int result) const { return path_ + ": " + FfmpegError(result); }

  // The next frame into frame_; packets are read as the decoder asks for them.
  bool Decode(std::string& error) {
    for (;;) {
      int result = avcodec_receive_frame(codec_, frame_);
      if (result >= 0) return true;
      if (result == AVERROR_EOF) return false;
      if (result != AVERROR(EAGAIN)) {
        error = Failure(result);
        return false;
      }
      if (flushed_) return false;
      result = av_read_frame(input_, packet_);
      if (result == AVERROR_EOF) {
        flushed_ = true;
        result = avcodec_send_packet(codec_, nullptr);
      } else if (result >= 0) {
        if (packet_->stream_index == stream_) result = avcodec_send_packet(codec_, packet_);
        av_packet_unref(packet_);
      }
      if (result < 0 && result != AVERROR(EAGAIN)) {
        error = Failure(result);
        return false;
      }
    }
  }

  std::string path_;
  AVFormatContext* input_ = nullptr;
  AVCodecContext* codec_ = nullptr;
  AVFrame* frame_ = nullptr;
  AVPacket* packet_ = nullptr;
  struct Conversion {
    int fromWidth, fromHeight, format, toWidth, toHeight;
    AVColorSpace space;
    AVColorRange range;
    bool operator==(const Conversion&) const = default;
  };
  SwsContext* scaler_ = nullptr;
  Conversion conversion_{};  // what scaler_ was set up for
  int stream_ = -1;
  bool flushed_ = false;
};

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path, std::string& error) {
  QuietFfmpeg();
  auto decoder = std::make_unique<FfmpegDecoder>();
  error = decoder->Start(path);
  if (!error.empty()) return nullptr;
  return decoder;
}

}  // namespace mirq_tool
