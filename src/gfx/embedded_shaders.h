// The GLSL files of shaders/, built into the library (never read from disk at run time).
// Files named NNN_*.glsl are found by their number, every file by its name without ".glsl".
#pragma once

#include <string_view>

namespace mirq::gfx {

// The source, or null when there is no such file.
const char* EmbeddedShader(int number);
const char* EmbeddedShader(std::string_view name);

// What the build step generates: one entry per file.
struct EmbeddedShaderFile {
  int number;  // -1 when the name does not start with one
  const char* name;
  const char* source;
};
extern const EmbeddedShaderFile kEmbeddedShaderFiles[];
extern const int kEmbeddedShaderFileCount;

}  // namespace mirq::gfx
