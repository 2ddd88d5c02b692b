// The FreeType faces of the font files in use, each opened once and kept while the library
// lives. Outlines are read unscaled, in the face's own units.
#pragma once

#include <map>
#include <string>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace mirq::text {

class FontFaces {
 public:
  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // The face at index of the file at path; null when FreeType cannot open it as a scalable face.
  FT_Face Face(const std::string& path, int index);

 private:
  FT_Library library_ = nullptr;
  std::map<std::pair<std::string, int>, FT_Face> faces_;  // null for files that failed
};

}  // namespace mirq::text
