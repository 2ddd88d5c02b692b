// Text objects: their materials, their geometry from the text and the shape of font objects.
#include <cmath>
#include <cwchar>
#include <string>

#include "io/object_file.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "scene/text_geometry.h"
#include "scene/text_macros.h"
#include "scene/text_quality.h"
#include "text/text_mesh_builder.h"

namespace {

constexpr int kBold = 700, kNormal = 400;
constexpr float kTextExtrusion = 0.1f, kFontExtrusion = 1.0f;
// dev outside this open range is not a shape.
constexpr float kLowestDev = -0.005f, kHighestDev = 0.15f;

_D3DCOLORVALUE Grey(float v) { return {v, v, v, 0}; }

// Side walls red, bands green, backs cyan, fronts yellow.
constexpr _D3DCOLORVALUE kFontColours[mirq::kFontPartCount] = {
    {0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0.5f, 0.5f, 0}, {0.5f, 0.5f, 0, 0}};

D3DMATERIAL9 TextMaterial(int part, int count) {
  D3DMATERIAL9 m{};
  m.Power = 12;
  if (count == 1) {
    m.Diffuse = m.Specular = m.Emissive = Grey(0.5f);
  } else {
    m.Diffuse = m.Specular = kFontColours[part];
  }
  return m;
}

}  // namespace

void CObjectCore::EnsureTextMaterials(int count) {
  const bool chinese = Context().language() == MIRQ_LANGUAGE_CHINESE;
  if (materials_.size() > static_cast<size_t>(count)) materials_.resize(static_cast<size_t>(count));
  for (int i = static_cast<int>(materials_.size()); i < count; ++i) {
    std::wstring name = count == 1 ? (chinese ? L"表面" : L"surface") : L"表面" + std::to_wstring(i);
    auto material = std::make_unique<CMaterialCore>(this);
    material->TakeMeshMaterial(TextMaterial(i, count), name.c_str(), L"", L"");
    materials_.push_back(std::move(material));
  }
}

long CObjectCore::TakeTextParts(std::vector<MeshPart> parts, TextSort sort) {
  kind_ = kTextKind;
  textSort_ = sort;
  own_.clear();
  fontBuilt_.clear();
  fontAnimated_.clear();
  workingFrame_ = kWorkingStale;
  bool empty = true;
  for (const MeshPart& part : parts) empty = empty && part.plain.empty();
  if (empty) {
    materialCount_ = 0;
    CopyWorkingParts();
    return E_FAIL;
  }
  materialCount_ = static_cast<int>(parts.size());
  if (sort == TextSort::Font) {
    fontBuilt_ = std::move(parts);
    mirq::ShapeFontParts(fontBuilt_, own_, {text.fontExt, text.fontDev, text.fontOut});
  } else {
    own_ = std::move(parts);
  }
  CopyWorkingParts();
  UpdateBounds();
  return S_OK;
}

long CObjectCore::Build3DText() {
  EnsureTextMaterials(1);
  // An empty face name names no font at all.
  if (text.faceName.empty()) return TakeTextParts({}, TextSort::Text3D);
  mirq::text::TextStyle style{std::wstring(text.faceName.view()), text.weight == kBold, text.oblique != 0, text.deviation, kTextExtrusion};
  const auto mesh = Context().textMeshes().Build(mirq::ExpandTextMacros(text.text.view()), style);
  std::vector<MeshPart> parts;
  if (!mesh.empty()) parts.push_back(mirq::TextPart(mesh));
  return TakeTextParts(std::move(parts), TextSort::Text3D);
}

long CObjectCore::BuildFontGeometry() {
  EnsureTextMaterials(mirq::kFontPartCount);
  mirq::text::TextStyle style{L"Arial", true, text.oblique != 0, text.deviation, kFontExtrusion};
  const auto mesh = Context().textMeshes().Build(text.text.view(), style);
  return TakeTextParts(mesh.empty() ? std::vector<MeshPart>{} : mirq::FontParts(mesh), TextSort::Font);
}

long CObjectCore::SetFontObject(float ext, float dev, float out) {
  if (kind_ != kTextKind) return E_FAIL;
  if (std::isnan(dev)) dev = 0;
  if (!(dev > kLowestDev && dev < kHighestDev)) dev = text.fontFlag ? 0.0f : std::fmin(std::fmax(dev, kLowestDev), kHighestDev);
  const mirq::FontShape shape{ext, dev, out};
  if (text.fontFlag) {
    // The font effect animates: the drawn parts follow, the stored shape stays.
    if (!fontBuilt_.empty()) mirq::ShapeFontParts(fontBuilt_, fontAnimated_, shape);
  } else {
    if (!fontBuilt_.empty()) mirq::ShapeFontParts(fontBuilt_, own_, shape);
    text.fontExt = ext;
    text.fontDev = dev;
    text.fontOut = out;
  }
  // The copy that bounds and picking read follows at once.
  CopyWorkingParts();
  UpdateBounds();
  return S_OK;
}

long CObjectCore::MakeTextObject(TextSort sort, const wchar_t* string, const wchar_t* face, bool oblique,
                                 FONT_QUAL quality) {
  kind_ = kTextKind;
  text = ObjectText{};
  text.text.assign(string);
  text.faceName.assign(face);
  text.oblique = oblique ? 1 : 0;
  text.weight = kNormal;
  text.deviation = mirq::CreatorDeviation(quality);
  return sort == TextSort::Font ? BuildFontGeometry() : Build3DText();
}

namespace {

// Material records ahead in the rest of an object record, read without moving on: four say
// the object was a font object. Stops at anything it cannot step over.
int MaterialRecordsAhead(mirq::BinaryReader& in, int64_t recordEnd) {
  const int64_t start = in.tell();
  int count = 0;
  int32_t tag = 0;
  uint32_t length = 0;
  while (in.tell() < recordEnd && in.remaining() >= sizeof(tag) + sizeof(length) && in.read(tag) && in.read(length) &&
         length <= in.remaining() && in.tell() + static_cast<int64_t>(length) <= recordEnd) {
    if (tag == CMaterialCore::kRecordTag) ++count;
    in.skip(length);
  }
  in.seek(start);
  return count;
}

}  // namespace

long CObjectCore::BuildRecordedText(mirq::BinaryReader& in, int64_t recordEnd) {
  // A text that cannot be built here leaves an object without parts, as building it would.
  if (MaterialRecordsAhead(in, recordEnd) == mirq::kFontPartCount) BuildFontGeometry();
  else Build3DText();
  return in.ok() ? PrepareObject() : E_FAIL;
}
