#include "text/font_faces.h"

namespace mirq::text {

FontFaces::FontFaces() {
  if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FontFaces::~FontFaces() {
  for (auto& [key, face] : faces_)
    if (face) FT_Done_Face(face);
  if (library_) FT_Done_FreeType(library_);
}

FT_Face FontFaces::Face(const std::string& path, int index) {
  auto [it, fresh] = faces_.try_emplace({path, index}, nullptr);
  if (!fresh || !library_) return it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(library_, path.c_str(), index, &face) != 0) return nullptr;
  if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
    FT_Done_Face(face);
    return nullptr;
  }
  it->second = face;
  return face;
}

}  // namespace mirq::text
