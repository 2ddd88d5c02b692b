#include "gif_stream.h"

#include <gif_lib.h>

#include "output_file.h"

namespace mirq_tool {
namespace {

int WriteTo(GifFileType* gif, const GifByteType* bytes, int length) {
  return static_cast<OutputFile*>(gif->UserData)->Write(bytes, static_cast<size_t>(length)) ? length : 0;
}

bool PutLoop(GifFileType* gif) {
  static const GifByteType kName[] = "NETSCAPE2.0";
  static const GifByteType kForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kName) == GIF_OK && EGifPutExtensionBlock(gif, 3, kForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutDelay(GifFileType* gif, int delay) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  return EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK;
}

}  // namespace

GifStream::GifStream(OutputFile& file, int delay) : file_(file), delay_(delay) {}

GifStream::~GifStream() {
  int error = 0;
  if (gif_) EGifCloseFile(gif_, &error);
}

bool GifStream::Start(int width, int height) {
  int error = 0;
  gif_ = EGifOpen(&file_, WriteTo, &error);
  if (!gif_) return false;
  width_ = width, height_ = height;
  EGifSetGifVersion(gif_, true);  // extensions need GIF89a
  // No global palette: each frame brings its own.
  return EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_OK && PutLoop(gif_);
}

bool GifStream::Add(const Picture& frame) {
  if (!failed_ && !gif_) failed_ = !Start(frame.width, frame.height);
  if (failed_ || frame.width != width_ || frame.height != height_) return failed_ = true, false;
  const size_t pixels = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  red_.resize(pixels), green_.resize(pixels), blue_.resize(pixels), indices_.resize(pixels);
  for (size_t i = 0; i < pixels; ++i) {
    red_[i] = frame.rgba[i * 4];
    green_[i] = frame.rgba[i * 4 + 1];
    blue_[i] = frame.rgba[i * 4 + 2];
  }
  int colours = 256;
  GifColorType palette[256] = {};
  if (GifQuantizeBuffer(static_cast<unsigned>(width_), static_cast<unsigned>(height_), &colours, red_.data(),
                        green_.data(), blue_.data(), indices_.data(), palette) != GIF_OK)
    return failed_ = true, false;
  ColorMapObject* map = GifMakeMapObject(256, palette);
  bool ok = map && PutDelay(gif_, delay_) && EGifPutImageDesc(gif_, 0, 0, width_, height_, false, map) == GIF_OK;
  GifFreeMapObject(map);
  for (int y = 0; ok && y < height_; ++y)
    ok = EGifPutLine(gif_, indices_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_), width_) == GIF_OK;
  failed_ = !ok;
  return ok;
}

bool GifStream::Close() {
  int error = 0;
  const bool ok = gif_ && EGifCloseFile(gif_, &error) == GIF_OK && !failed_;
  gif_ = nullptr;
  return ok;
}

}  // namespace mirq_tool
