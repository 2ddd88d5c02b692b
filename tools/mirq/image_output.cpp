#include "image_output.h"

#include <gif_lib.h>
#include <stb_image_write.h>

#include <cstdio>
#include <memory>

namespace mirq_tool {
namespace {

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + length);
  return length;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) return false;
  return std::fclose(file.release()) == 0;
}

// Frame k's colour indices, given all frames quantised stacked into one palette.
bool PutFrame(GifFileType* gif, const Picture& frame, const GifByteType* indices, int delay) {
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.DelayTime = delay;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  EGifGCBToExtension(&control, extension);
  if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
  if (EGifPutImageDesc(gif, 0, 0, frame.width, frame.height, false, nullptr) != GIF_OK) return false;
  for (int y = 0; y < frame.height; ++y) {
    auto* row = const_cast<GifByteType*>(indices + static_cast<size_t>(y) * static_cast<size_t>(frame.width));
    if (EGifPutLine(gif, row, frame.width) != GIF_OK) return false;
  }
  return true;
}

bool PutLoop(GifFileType* gif) {
  static const GifByteType kName[] = "NETSCAPE2.0";
  static const GifByteType kForever[] = {1, 0, 0};
  return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, kName) == GIF_OK && EGifPutExtensionBlock(gif, 3, kForever) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

bool WritePng(const std::string& path, const Picture& picture) {
  return stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4) != 0;
}

bool WriteGif(const std::string& path, const std::vector<Picture>& frames, int delay) {
  if (frames.empty()) return false;
  const int width = frames[0].width, height = frames[0].height;
  const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
  std::vector<GifByteType> red, green, blue;
  for (const Picture& frame : frames) {
    if (frame.width != width || frame.height != height) return false;
    for (size_t i = 0; i < pixels; ++i) {
      red.push_back(frame.rgba[i * 4]);
      green.push_back(frame.rgba[i * 4 + 1]);
      blue.push_back(frame.rgba[i * 4 + 2]);
    }
  }
  int colours = 256;
  std::vector<GifColorType> palette(256);
  std::vector<GifByteType> indices(red.size());
  const unsigned stackedHeight = static_cast<unsigned>(height) * static_cast<unsigned>(frames.size());
  if (GifQuantizeBuffer(static_cast<unsigned>(width), stackedHeight, &colours, red.data(), green.data(), blue.data(),
                        indices.data(), palette.data()) != GIF_OK)
    return false;

  std::vector<uint8_t> bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, AppendBytes, &error);
  if (!gif) return false;
  ColorMapObject* map = GifMakeMapObject(256, palette.data());
  EGifSetGifVersion(gif, true);  // extensions need GIF89a
  bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK && PutLoop(gif);
  for (size_t k = 0; ok && k < frames.size(); ++k) ok = PutFrame(gif, frames[k], indices.data() + k * pixels, delay);
  GifFreeMapObject(map);
  ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
  return ok && WriteFile(path, bytes);
}

}  // namespace mirq_tool
