#include "video/video_encoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <thread>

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
  bool keepsAlpha;
};

Choice ChoiceOf(VideoFormat format) {
  switch (format) {
    case VideoFormat::kWebm: return {"webm", "libvpx-vp9", true};
    case VideoFormat::kMov: return {"mov", "prores_ks", true};
    case VideoFormat::kMp4: break;
  }
  return {"mp4", "libx264", false};
}

// ProRes 422 unless alpha or the profile asks for 4444.
ProResProfile ProfileOf(const CodecQuality& quality, bool alpha) {
  return quality.prores.value_or(alpha ? ProResProfile::k4444 : ProResProfile::kStandard);
}

AVPixelFormat PixelsOf(VideoFormat format, const CodecQuality& quality, bool alpha) {
  if (format != VideoFormat::kMov) return alpha ? AV_PIX_FMT_YUVA420P : AV_PIX_FMT_YUV420P;
  if (!KeepsAlpha(ProfileOf(quality, alpha))) return AV_PIX_FMT_YUV422P10LE;
  return alpha ? AV_PIX_FMT_YUVA444P10LE : AV_PIX_FMT_YUV444P10LE;
}

// prores_ks's names for the profiles.
const char* ProResName(ProResProfile profile) {
  switch (profile) {
    case ProResProfile::kProxy: return "proxy";
    case ProResProfile::kLt: return "lt";
    case ProResProfile::kStandard: return "standard";
    case ProResProfile::kHq: return "hq";
    case ProResProfile::k4444: return "4444";
    case ProResProfile::k4444Xq: return "4444xq";
  }
  return "standard";
}

// libvpx's own look-ahead, in frames, allocated in full when the encoder opens.
constexpr int kVpxLookAhead = 25;
// Defaults for speed at a quality that keeps a stinger clean.
constexpr int kVpxCrf = 24, kX264Crf = 20;
constexpr const char* kX264Preset = "veryfast";

// x264 codes each frame in slices, one a thread: its frame threads would each keep frames of
// their own (90 MB more at 1080p for four) for no more speed than slices give. Past this many
// slices its speed no longer grows.
constexpr int kMostX264Threads = 4;

// Slices (x264, ProRes), or tiles and rows (VP9).
void UseThreads(AVCodecContext& codec, VideoFormat format, int threads) {
  const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const int chosen = threads > 0 ? threads : cores;
  codec.thread_count = format == VideoFormat::kMp4 ? std::min(chosen, kMostX264Threads) : chosen;
  codec.thread_type = format == VideoFormat::kMp4 ? FF_THREAD_SLICE : FF_THREAD_FRAME | FF_THREAD_SLICE;
  // Columns of tiles VP9 codes at once: as many as the width holds (256 pixels each), up to
  // the threads.
  if (format == VideoFormat::kWebm) {
    int columns = 0;
    while (columns < 6 && (1 << (columns + 1)) <= std::min(chosen, codec.width / 256)) ++columns;
    av_opt_set_int(codec.priv_data, "tile-columns", columns, 0);
  }
}

void Tune(AVCodecContext& codec, VideoFormat format, bool alpha, const EncoderOptions& options) {
  const CodecQuality& quality = options.quality;
  UseThreads(codec, format, options.threads);
  switch (format) {
    case VideoFormat::kWebm:
      if (options.frames > 0) av_opt_set_int(codec.priv_data, "lag-in-frames", std::min(options.frames, kVpxLookAhead), 0);
      av_opt_set_int(codec.priv_data, "crf", quality.crf.value_or(kVpxCrf), 0);
      av_opt_set(codec.priv_data, "deadline", "good", 0);
      av_opt_set_int(codec.priv_data, "cpu-used", 5, 0);
      av_opt_set_int(codec.priv_data, "row-mt", 1, 0);
      if (alpha) av_opt_set_int(codec.priv_data, "auto-alt-ref", 0, 0);
      codec.bit_rate = 0;
      break;
    case VideoFormat::kMov:
      av_opt_set(codec.priv_data, "profile", ProResName(ProfileOf(quality, alpha)), 0);
      codec.codec_tag = 0;
      break;
    case VideoFormat::kMp4:
      av_opt_set(codec.priv_data, "preset", quality.preset.empty() ? kX264Preset : quality.preset.c_str(), 0);
      av_opt_set_int(codec.priv_data, "crf", quality.crf.value_or(kX264Crf), 0);
      // x264 takes the field order from its own parameters, not from the codec's.
      if (options.fields != FieldOrder::kProgressive)
        av_opt_set(codec.priv_data, "x264-params", options.fields == FieldOrder::kTopFirst ? "tff=1" : "bff=1", 0);
      break;
  }
}

AVFieldOrder FfmpegFieldOrder(FieldOrder fields) {
  switch (fields) {
    case FieldOrder::kTopFirst: return AV_FIELD_TT;
    case FieldOrder::kBottomFirst: return AV_FIELD_BB;
    case FieldOrder::kProgressive: break;
  }
  return AV_FIELD_PROGRESSIVE;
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
                    const EncoderOptions& options) {
    const Choice choice = ChoiceOf(format);
    if (alpha && !choice.keepsAlpha) return std::string(choice.container) + " keeps no alpha";
    if (std::string problem = QualityProblem(format, options.quality, alpha); !problem.empty()) return problem;
    const AVPixelFormat pixels = PixelsOf(format, options.quality, alpha);
    if (width <= 0 || height <= 0 || width % 2 || height % 2)
      return "video frames need an even width and height, not " + std::to_string(width) + "x" + std::to_string(height);
    interlaced_ = options.fields != FieldOrder::kProgressive;
    if (interlaced_ && height % 4)
      return "an interlaced video's fields need an even height: the frame's height must divide by 4, not " +
             std::to_string(height);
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
    // Tagged in the stream and the container; x264 and ProRes then code each field apart.
    codec_->field_order = FfmpegFieldOrder(options.fields);
    if (interlaced_) codec_->flags |= AV_CODEC_FLAG_INTERLACED_DCT;
    Tune(*codec_, format, alpha, options);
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
    frame_->interlaced_frame = interlaced_;
    frame_->top_field_first = options.fields == FieldOrder::kTopFirst;
    // An interlaced frame is converted field by field, so no chroma mixes the two moments.
    const int convertedHeight = interlaced_ ? height / 2 : height;
    scaler_ = sws_getContext(width, convertedHeight, AV_PIX_FMT_RGBA, width, convertedHeight, pixels, SWS_POINT, nullptr,
                             nullptr, nullptr);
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
    if (!interlaced_) {
      const uint8_t* source[1] = {rgba};
      const int stride[1] = {rowBytes};
      sws_scale(scaler_, source, stride, 0, codec_->height, frame_->data, frame_->linesize);
    } else {
      for (int field = 0; field < 2; ++field) {
        const uint8_t* source[1] = {rgba + static_cast<ptrdiff_t>(field) * rowBytes};
        const int stride[1] = {rowBytes * 2};
        uint8_t* target[AV_NUM_DATA_POINTERS] = {};
        int targetStride[AV_NUM_DATA_POINTERS] = {};
        for (int plane = 0; plane < AV_NUM_DATA_POINTERS && frame_->data[plane]; ++plane) {
          target[plane] = frame_->data[plane] + static_cast<ptrdiff_t>(field) * frame_->linesize[plane];
          targetStride[plane] = frame_->linesize[plane] * 2;
        }
        sws_scale(scaler_, source, stride, 0, codec_->height / 2, target, targetStride);
      }
    }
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
  bool interlaced_ = false;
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
                                                 FrameRate rate, bool alpha, std::string& error,
                                                 const EncoderOptions& options) {
  QuietFfmpeg();
  auto encoder = std::make_unique<FfmpegEncoder>();
  error = encoder->Start(path, format, width, height, rate, alpha, options);
  if (!error.empty()) return nullptr;
  return encoder;
}

}  // namespace mirq_tool
