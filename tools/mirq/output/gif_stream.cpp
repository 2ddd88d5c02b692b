#include "output/gif_stream.h"

#include <gif_lib.h>
#include <libimagequant.h>

#include <memory>

namespace mirq_tool {
namespace {

int AppendTo(GifFileType* gif, const GifByteType* bytes, int length) {
  auto& out = *static_cast<std::vector<uint8_t>*>(gif->UserData);
  out.insert(out.end(), bytes, bytes + length);
  return length;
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

// giflib writes whole files: a piece is what it writes after the screen description (or,
// for the header, up to the end) without the trailer it adds on closing.
class GifPiece {
 public:
  GifPiece(std::vector<uint8_t>& bytes, int width, int height) : bytes_(bytes) {
    bytes_.clear();
    int error = 0;
    gif_ = EGifOpen(&bytes_, AppendTo, &error);
    if (!gif_) return;
    EGifSetGifVersion(gif_, true);  // extensions need GIF89a
    // No global palette: each frame brings its own.
    ok_ = EGifPutScreenDesc(gif_, width, height, 8, 0, nullptr) == GIF_OK;
    start_ = bytes_.size();
  }
  GifPiece(const GifPiece&) = delete;
  GifPiece& operator=(const GifPiece&) = delete;
  ~GifPiece() {
    int error = 0;
    if (gif_) EGifCloseFile(gif_, &error);
  }

  GifFileType* gif() const { return ok_ ? gif_ : nullptr; }

  // Closes the writer; keepScreen leaves the screen description in (for the header).
  bool Finish(bool ok, bool keepScreen) {
    int error = 0;
    ok = ok && ok_ && EGifCloseFile(gif_, &error) == GIF_OK;
    gif_ = nullptr;
    if (!ok || bytes_.empty() || bytes_.back() != kGifTrailer) return false;
    bytes_.pop_back();
    if (!keepScreen) bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(start_));
    return true;
  }

 private:
  std::vector<uint8_t>& bytes_;
  GifFileType* gif_ = nullptr;
  bool ok_ = false;
  size_t start_ = 0;
};

// A frame's own palette of 256 colours, with the error spread to the neighbours (dithering), so
// that smooth shading does not break into bands. Nothing when the frame cannot be quantised.
bool Quantise(const Picture& frame, std::vector<uint8_t>& indices, GifColorType (&palette)[256]) {
  const std::unique_ptr<liq_attr, void (*)(liq_attr*)> attributes(liq_attr_create(), liq_attr_destroy);
  if (!attributes) return false;
  liq_set_max_colors(attributes.get(), 256);
  const std::unique_ptr<liq_image, void (*)(liq_image*)> image(
      liq_image_create_rgba(attributes.get(), frame.rgba.data(), frame.width, frame.height, 0), liq_image_destroy);
  liq_result* quantised = nullptr;
  if (!image || liq_image_quantize(image.get(), attributes.get(), &quantised) != LIQ_OK) return false;
  const std::unique_ptr<liq_result, void (*)(liq_result*)> result(quantised, liq_result_destroy);
  liq_set_dithering_level(result.get(), 1.0f);
  indices.resize(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height));
  if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK) return false;
  const liq_palette* colours = liq_get_palette(result.get());
  for (unsigned i = 0; i < 256; ++i)
    palette[i] = i < colours->count ? GifColorType{colours->entries[i].r, colours->entries[i].g, colours->entries[i].b}
                                    : GifColorType{0, 0, 0};
  return true;
}

}  // namespace

bool EncodeGifHeader(int width, int height, std::vector<uint8_t>& bytes) {
  GifPiece piece(bytes, width, height);
  return piece.Finish(piece.gif() && PutLoop(piece.gif()), true);
}

bool EncodeGifFrame(const Picture& frame, int delay, std::vector<uint8_t>& bytes, std::vector<uint8_t>& indices) {
  GifColorType palette[256] = {};
  if (!Quantise(frame, indices, palette)) return false;
  GifPiece piece(bytes, frame.width, frame.height);
  ColorMapObject* map = GifMakeMapObject(256, palette);
  bool ok = piece.gif() && map && PutDelay(piece.gif(), delay) &&
            EGifPutImageDesc(piece.gif(), 0, 0, frame.width, frame.height, false, map) == GIF_OK;
  GifFreeMapObject(map);
  for (int y = 0; ok && y < frame.height; ++y)
    ok = EGifPutLine(piece.gif(), indices.data() + static_cast<size_t>(y) * static_cast<size_t>(frame.width), frame.width) ==
         GIF_OK;
  return piece.Finish(ok, false);
}

}  // namespace mirq_tool
