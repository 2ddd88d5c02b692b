// What an object's pixel program may leave out, given the lights and materials it draws with
// now: the kinds of the lights in use (several-lights shading), and the highlight when no part
// has a specular colour. Objects drawing with the same options share one program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/light_shading.h"

namespace mirq {

struct ObjectPixelOptions {
  // The shader light types of the places in use; 0 or less leaves them to the light uniforms.
  int lightCount = -1;
  std::array<int32_t, kShaderLights> lightKinds{};
  bool specular = true;

  bool operator==(const ObjectPixelOptions&) const = default;
};

// The options as #define lines of the object shading, made without allocating.
class PixelDefines {
 public:
  explicit PixelDefines(const ObjectPixelOptions& options);
  std::string_view text() const { return {text_.data(), size_}; }

 private:
  void Append(std::string_view part);

  std::array<char, 160> text_{};
  size_t size_ = 0;
};

}  // namespace mirq
