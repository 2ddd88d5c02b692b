// Extruded meshes of text from the installed fonts.
//
// Units as a text mesh of the engine expects them: the em square is 1 high, the pen starts at
// x = 0 on the baseline y = 0 and moves right by each glyph's advance (and the font's kerning);
// the front cap lies at z = 0, the back cap at z = -extrusion, the side walls join them. The
// triangles are a plain list, each clockwise seen from the side its normal points to (the
// engine's front faces), and together they close every glyph.
//
// Fonts are found by face name and, for the characters that face lacks, by the characters;
// a character that no installed font has is left out and reported once. Glyph shapes are
// cached by face, style and deviation, so rebuilding a text that changed reuses them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "text/font_faces.h"
#include "text/font_source.h"
#include "text/glyph_shape.h"

namespace mirq::text {

struct TextStyle {
  std::wstring face;
  bool bold = false;
  bool italic = false;
  float deviation = 0.001f;  // em units; 0 or less takes this default
  float extrusion = 0.1f;
};

struct TextVertex {
  float x, y, z;
  float nx, ny, nz;
};

class TextMeshBuilder {
 public:
  TextMeshBuilder() = default;
  TextMeshBuilder(const TextMeshBuilder&) = delete;
  TextMeshBuilder& operator=(const TextMeshBuilder&) = delete;

  // Three vertices a triangle; empty when nothing of text can be drawn.
  std::vector<TextVertex> Build(std::wstring_view text, const TextStyle& style);
  size_t cachedGlyphs() const { return glyphs_.size(); }

 private:
  struct GlyphKey {
    FontFile font;
    unsigned glyph;
    float deviation;
    bool operator<(const GlyphKey& o) const {
      return std::tie(font, glyph, deviation) < std::tie(o.font, o.glyph, o.deviation);
    }
  };

  // Null when the glyph cannot be loaded.
  const GlyphShape* Shape(const FontFile& font, FT_Face face, unsigned glyph, float deviation);
  void ReportMissing(const std::vector<char32_t>& characters);

  FontSource fonts_;
  FontFaces faces_;
  std::map<GlyphKey, GlyphShape> glyphs_;
  std::set<char32_t> reported_;
};

}  // namespace mirq::text
