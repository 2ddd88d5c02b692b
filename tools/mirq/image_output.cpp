#include "image_output.h"

#include <stb_image_write.h>
#include <strings.h>

#include "output_file.h"

namespace mirq_tool {
namespace {

constexpr int kJpegQuality = 92;

void WriteTo(void* context, void* bytes, int length) {
  static_cast<OutputFile*>(context)->Write(bytes, static_cast<size_t>(length));
}

bool EndsWith(const std::string& name, const char* extension) {
  const size_t length = std::char_traits<char>::length(extension);
  return name.size() > length && strcasecmp(name.c_str() + name.size() - length, extension) == 0;
}

}  // namespace

std::optional<Format> FormatOf(const std::string& name) {
  if (EndsWith(name, ".png")) return Format::kPng;
  if (EndsWith(name, ".jpg") || EndsWith(name, ".jpeg")) return Format::kJpeg;
  if (EndsWith(name, ".gif")) return Format::kGif;
  // A stream or a device without an extension takes the usual picture.
  if (WritesInPlace(name)) return Format::kPng;
  return std::nullopt;
}

bool EncodePng(const Picture& picture, OutputFile& file) {
  return stbi_write_png_to_func(WriteTo, &file, picture.width, picture.height, 4, picture.rgba.data(),
                                picture.width * 4) != 0;
}

bool EncodeJpeg(const Picture& picture, OutputFile& file) {
  return stbi_write_jpg_to_func(WriteTo, &file, picture.width, picture.height, 4, picture.rgba.data(),
                                kJpegQuality) != 0;
}

}  // namespace mirq_tool
