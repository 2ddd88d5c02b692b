#include "output/image_output.h"

#include <spng.h>
#include <stb_image_write.h>
#include <strings.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

#include "output/stream_target.h"

namespace mirq_tool {
namespace {

constexpr int kJpegQuality = 92;

void AppendTo(void* context, void* bytes, int length) {
  auto& out = *static_cast<std::vector<uint8_t>*>(context);
  out.insert(out.end(), static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + length);
}

int AppendPng(spng_ctx*, void* context, void* bytes, size_t length) {
  auto& out = *static_cast<std::vector<uint8_t>*>(context);
  out.insert(out.end(), static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + length);
  return 0;
}

}  // namespace

bool HasExtension(const std::string& name, const char* extension) {
  const size_t length = std::char_traits<char>::length(extension);
  return name.size() > length && strcasecmp(name.c_str() + name.size() - length, extension) == 0;
}

std::optional<Format> FormatOf(const std::string& name) {
  if (HasExtension(name, ".png")) return Format::kPng;
  if (HasExtension(name, ".jpg") || HasExtension(name, ".jpeg")) return Format::kJpeg;
  if (HasExtension(name, ".gif")) return Format::kGif;
  // A stream or a device without an extension takes the usual picture.
  if (WritesInPlace(name)) return Format::kPng;
  return std::nullopt;
}

void StraightAlpha(const Picture& premultiplied, std::vector<uint8_t>& straight) {
  straight.resize(premultiplied.rgba.size());
  for (size_t i = 0; i + 3 < straight.size(); i += 4) {
    const unsigned alpha = premultiplied.rgba[i + 3];
    for (size_t c = 0; c < 3; ++c)
      straight[i + c] = alpha == 0 ? 0
                                   : static_cast<uint8_t>(std::min(255u, (premultiplied.rgba[i + c] * 255u + alpha / 2) / alpha));
    straight[i + 3] = static_cast<uint8_t>(alpha);
  }
}

bool EncodePng(const Picture& picture, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  if (!png) return false;
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(picture.width);
  header.height = static_cast<uint32_t>(picture.height);
  header.bit_depth = 8;
  header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  // Rendered frames are mostly flat runs: the left-neighbour filter with run-length deflate
  // encodes a 1080p frame several times faster than stb's search of every filter, and smaller.
  return spng_set_png_stream(png.get(), AppendPng, &bytes) == 0 && spng_set_ihdr(png.get(), &header) == 0 &&
         spng_set_option(png.get(), SPNG_IMG_COMPRESSION_LEVEL, 1) == 0 &&
         spng_set_option(png.get(), SPNG_IMG_COMPRESSION_STRATEGY, Z_RLE) == 0 &&
         spng_set_option(png.get(), SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_SUB) == 0 &&
         spng_encode_image(png.get(), picture.rgba.data(), picture.rgba.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE) == 0;
}

bool EncodeGreyPng(const GreyMap& map, std::vector<uint8_t>& bytes) {
  bytes.clear();
  const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> png(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  if (!png) return false;
  spng_ihdr header{};
  header.width = static_cast<uint32_t>(map.width);
  header.height = static_cast<uint32_t>(map.height);
  header.bit_depth = 16;
  header.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
  return spng_set_png_stream(png.get(), AppendPng, &bytes) == 0 && spng_set_ihdr(png.get(), &header) == 0 &&
         // Samples in the machine's order: the encoder writes them most significant byte first.
         spng_encode_image(png.get(), map.values.data(), map.values.size() * 2, SPNG_FMT_PNG,
                           SPNG_ENCODE_FINALIZE) == 0;
}

bool EncodeJpeg(const Picture& picture, std::vector<uint8_t>& bytes) {
  bytes.clear();
  return stbi_write_jpg_to_func(AppendTo, &bytes, picture.width, picture.height, 4, picture.rgba.data(),
                                kJpegQuality) != 0;
}

}  // namespace mirq_tool
