#include "scene/object_pixel_options.h"

#include <algorithm>
#include <charconv>

namespace mirq {

PixelDefines::PixelDefines(const ObjectPixelOptions& options) {
  if (options.lightCount > 0) {
    Append("#define OBJECT_LIGHT_KINDS ");
    const int count = std::min(options.lightCount, kShaderLights);
    for (int i = 0; i < count; ++i) {
      if (i > 0) Append(", ");
      char digits[12];
      auto end = std::to_chars(digits, digits + sizeof digits, options.lightKinds[static_cast<size_t>(i)]).ptr;
      Append({digits, static_cast<size_t>(end - digits)});
    }
    Append("\n");
  }
  if (!options.specular) Append("#define OBJECT_NO_SPECULAR\n");
}

void PixelDefines::Append(std::string_view part) {
  // Seven kinds of at most eleven characters and both lines fit; the size is fixed.
  const size_t n = std::min(part.size(), text_.size() - size_);
  std::copy_n(part.data(), n, text_.data() + size_);
  size_ += n;
}

}  // namespace mirq
