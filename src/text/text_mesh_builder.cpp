#include "text/text_mesh_builder.h"

#include <cstdio>

#include "platform/messages.h"

namespace mirq::text {
namespace {

// Glyphs are small, but a cache that only grows would not be: past this it starts afresh.
constexpr size_t kMaxCachedGlyphs = 8192;

void EmitCaps(const GlyphShape& shape, float pen, float back, std::vector<TextVertex>& out) {
  const auto& t = shape.capTriangles;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    // Counter-clockwise from +z is clockwise from the front's outside; the back turns round.
    for (size_t k : {i, i + 1, i + 2})
      out.push_back({pen + static_cast<float>(t[k].x), static_cast<float>(t[k].y), 0, 0, 0, 1});
    for (size_t k : {i, i + 2, i + 1})
      out.push_back({pen + static_cast<float>(t[k].x), static_cast<float>(t[k].y), back, 0, 0, -1});
  }
}

void EmitSides(const GlyphShape& shape, float pen, float back, std::vector<TextVertex>& out) {
  for (const SideEdge& e : shape.sides) {
    const float ax = pen + static_cast<float>(e.a.x), ay = static_cast<float>(e.a.y);
    const float bx = pen + static_cast<float>(e.b.x), by = static_cast<float>(e.b.y);
    const float anx = static_cast<float>(e.normalA.x), any = static_cast<float>(e.normalA.y);
    const float bnx = static_cast<float>(e.normalB.x), bny = static_cast<float>(e.normalB.y);
    const TextVertex a0{ax, ay, 0, anx, any, 0}, a1{ax, ay, back, anx, any, 0};
    const TextVertex b0{bx, by, 0, bnx, bny, 0}, b1{bx, by, back, bnx, bny, 0};
    out.insert(out.end(), {a0, a1, b0, b0, a1, b1});
  }
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

}  // namespace

const GlyphShape* TextMeshBuilder::Shape(const FontFile& font, FT_Face face, unsigned glyph, float deviation) {
  const GlyphKey key{font, glyph, deviation};
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return &found->second;
  GlyphShape shape;
  if (!MakeGlyphShape(face, glyph, {deviation, font.emboldened, font.slanted}, shape)) return nullptr;
  return &glyphs_.emplace(key, std::move(shape)).first->second;
}

void TextMeshBuilder::ReportMissing(const std::vector<char32_t>& characters) {
  std::wstring text = L"No installed font has these characters; they are left out:";
  bool fresh = false;
  for (char32_t c : characters) {
    if (!reported_.insert(c).second) continue;
    char code[16];
    std::snprintf(code, sizeof code, " U+%04X", static_cast<unsigned>(c));
    text.append(code, code + std::char_traits<char>::length(code));
    fresh = true;
  }
  if (fresh) ShowMessage(text.c_str(), L"ZREffectEditor");
}

std::vector<TextVertex> TextMeshBuilder::Build(std::wstring_view text, const TextStyle& style) {
  if (glyphs_.size() > kMaxCachedGlyphs) glyphs_.clear();
  const float deviation = style.deviation > 0 ? style.deviation : TextStyle{}.deviation;
  const float back = -style.extrusion;
  const FontRequest request{style.face, style.bold, style.italic};
  std::vector<TextVertex> out;
  std::vector<char32_t> missing;
  float pen = 0;
  FT_Face previousFace = nullptr;
  unsigned previousGlyph = 0;
  for (wchar_t w : text) {
    const char32_t c = static_cast<char32_t>(w);
    if (IsControl(c)) continue;
    const std::optional<FontFile> font = fonts_.FontFor(request, c);
    FT_Face face = font ? faces_.Face(font->path, font->index) : nullptr;
    const unsigned glyph = face ? FT_Get_Char_Index(face, c) : 0;
    const GlyphShape* shape = glyph ? Shape(*font, face, glyph, deviation) : nullptr;
    if (!shape) {
      missing.push_back(c);
      continue;
    }
    if (face == previousFace && FT_HAS_KERNING(face)) {
      FT_Vector kerning{};
      if (FT_Get_Kerning(face, previousGlyph, glyph, FT_KERNING_UNSCALED, &kerning) == 0)
        pen += static_cast<float>(kerning.x) / static_cast<float>(face->units_per_EM);
    }
    EmitCaps(*shape, pen, back, out);
    EmitSides(*shape, pen, back, out);
    pen += static_cast<float>(shape->advance);
    previousFace = face;
    previousGlyph = glyph;
  }
  if (!missing.empty()) ReportMissing(missing);
  return out;
}

}  // namespace mirq::text
