#include "gfx/gif_encoder.h"

#include <gif_lib.h>

namespace mirq::gfx {
namespace {

int AppendBytes(GifFileType* gif, const GifByteType* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + size);
  return size;
}

// One palette for the whole animation: quantise every frame stacked into one tall picture,
// so colours do not flicker from frame to frame.
bool QuantizeFrames(std::span<const Image> frames, std::vector<GifByteType>* indices,
                    std::vector<GifColorType>* palette) {
  const size_t frameSize = static_cast<size_t>(frames[0].width) * frames[0].height;
  const size_t total = frameSize * frames.size();
  std::vector<GifByteType> red(total), green(total), blue(total);
  size_t i = 0;
  for (const Image& frame : frames) {
    for (size_t p = 0; p < frameSize; ++p, ++i) {
      red[i] = frame.rgba[p * 4 + 0];
      green[i] = frame.rgba[p * 4 + 1];
      blue[i] = frame.rgba[p * 4 + 2];
    }
  }
  int colours = 256;
  palette->assign(256, GifColorType{0, 0, 0});
  indices->resize(total);
  return GifQuantizeBuffer(static_cast<unsigned>(frames[0].width),
                           static_cast<unsigned>(frames[0].height * static_cast<int>(frames.size())), &colours,
                           red.data(), green.data(), blue.data(), indices->data(), palette->data()) == GIF_OK;
}

bool PutLoopExtension(GifFileType* gif) {
  static const GifByteType kApplication[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kLoopForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kApplication, kApplication) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof kLoopForever, kLoopForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool PutFrame(GifFileType* gif, int width, int height, GifByteType* indices, int delayCentiseconds) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) != GIF_OK) return false;
  for (int y = 0; y < height; ++y)
    if (EGifPutLine(gif, indices + static_cast<size_t>(y) * width, width) != GIF_OK) return false;
  return true;
}

std::string Validate(std::span<const Image> frames, int delayCentiseconds) {
  if (frames.empty()) return "no frames";
  if (frames[0].empty() || frames[0].width > 0xFFFF || frames[0].height > 0xFFFF) return "bad frame size";
  for (const Image& frame : frames) {
    if (frame.width != frames[0].width || frame.height != frames[0].height) return "frames differ in size";
    if (frame.rgba.size() != static_cast<size_t>(frame.width) * frame.height * 4) return "frame without its pixels";
  }
  if (delayCentiseconds < 0 || delayCentiseconds > 0xFFFF) return "delay out of range";
  return {};
}

}  // namespace

std::vector<uint8_t> EncodeAnimatedGif(std::span<const Image> frames, int delayCentiseconds, std::string* error) {
  std::string failure = Validate(frames, delayCentiseconds);
  std::vector<GifByteType> indices;
  std::vector<GifColorType> palette;
  if (failure.empty() && !QuantizeFrames(frames, &indices, &palette)) failure = "colour quantisation failed";
  std::vector<uint8_t> out;
  if (failure.empty()) {
    int status = 0;
    GifFileType* gif = EGifOpen(&out, &AppendBytes, &status);
    ColorMapObject* colourMap = GifMakeMapObject(256, palette.data());
    const int width = frames[0].width, height = frames[0].height;
    bool written = gif && colourMap;
    if (written) {
      EGifSetGifVersion(gif, true);
      written = EGifPutScreenDesc(gif, width, height, 8, 0, colourMap) == GIF_OK && PutLoopExtension(gif);
      for (size_t f = 0; written && f < frames.size(); ++f)
        written = PutFrame(gif, width, height, indices.data() + f * width * height, delayCentiseconds);
    }
    if (gif && EGifCloseFile(gif, &status) != GIF_OK) written = false;
    GifFreeMapObject(colourMap);
    if (!written) {
      const char* reason = GifErrorString(status);
      failure = std::string("GIF encoding failed: ") + (reason ? reason : "unknown giflib error");
    }
  }
  if (!failure.empty()) {
    if (error) *error = std::move(failure);
    return {};
  }
  return out;
}

}  // namespace mirq::gfx
