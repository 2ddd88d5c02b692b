// Text objects: creation, the members that rebuild them, the shape of font objects and their
// records.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include "object_fixture.h"
#include "mirq/CFontShapeFxInf.h"
#include "scene/text_geometry.h"

namespace mirq::test {
namespace {

using Position = std::array<float, 3>;

size_t VertexCount(const CObjectCore& object) {
  size_t n = 0;
  for (const MeshPart& part : object.workingParts()) n += part.plain.size();
  return n;
}

std::vector<MeshVertex> AllVertices(const std::vector<MeshPart>& parts) {
  std::vector<MeshVertex> all;
  for (const MeshPart& part : parts) all.insert(all.end(), part.plain.begin(), part.plain.end());
  return all;
}

bool SamePositions(const std::vector<MeshVertex>& x, const std::vector<MeshVertex>& y) {
  return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const MeshVertex& p, const MeshVertex& q) {
    return p.x == q.x && p.y == q.y && p.z == q.z;
  });
}

bool SamePositions(const std::vector<MeshPart>& a, const std::vector<MeshPart>& b) {
  return SamePositions(AllVertices(a), AllVertices(b));
}

float Area2(const MeshVertex* t) {
  const float ux = t[1].x - t[0].x, uy = t[1].y - t[0].y, uz = t[1].z - t[0].z;
  const float vx = t[2].x - t[0].x, vy = t[2].y - t[0].y, vz = t[2].z - t[0].z;
  return std::hypot(uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx);
}

// Directed edges of a triangle list welded by position that do not meet their reverse exactly
// once.
int UnpairedEdges(const std::vector<MeshVertex>& all) {
  std::map<Position, int> ids;
  std::map<std::pair<int, int>, int> edges;
  for (size_t i = 0; i + 2 < all.size(); i += 3) {
    int id[3];
    for (int k = 0; k < 3; ++k)
      id[k] = ids.try_emplace(Position{all[i + k].x, all[i + k].y, all[i + k].z}, static_cast<int>(ids.size()))
                  .first->second;
    for (int k = 0; k < 3; ++k) ++edges[{id[k], id[(k + 1) % 3]}];
  }
  int unpaired = 0;
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) ++unpaired;
  }
  return unpaired;
}

class TextObject : public ObjectTest {
 protected:
  CObjectInf* Font(const wchar_t* text = L"Ab", FONT_QUAL quality = FONT_QUAL_MEDIUM) {
    return effect->CreateFontObject(text, L"Whatever", false, quality, nullptr, nullptr);
  }
  CObjectInf* Text3D(const wchar_t* text, const wchar_t* face = L"Arial") {
    return effect->Create3DFontObject(text, face, false, FONT_QUAL_MEDIUM, nullptr, nullptr);
  }
};

TEST_F(TextObject, NewTextObjectsAreNamedCountedAndColouredByTheirSort) {
  CObjectInf* first = effect->CreateDefault3DFont(nullptr);
  CObjectInf* second = Text3D(L"two");
  CObjectInf* font = Font();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(font, nullptr);
  EXPECT_STREQ(first->GetObjectName(), L"字体");
  EXPECT_STREQ(second->GetObjectName(), L"字体1");
  EXPECT_STREQ(font->GetObjectName(), L"字体2");

  ASSERT_EQ(first->GetNumMaterial(), 1);
  EXPECT_STREQ(first->GetMaterialName(0), L"表面");
  EXPECT_EQ(first->GetMaterialType(0), MATERIAL_TEXTURE);
  EXPECT_STREQ(first->GetTexturePathName(0), L"");
  EXPECT_EQ(Core(first).workingParts().size(), 1u);
  wchar_t text[MIRQ_MAX_PATH], face[MIRQ_MAX_PATH];
  ASSERT_EQ(first->Get3DText(text), S_OK);
  ASSERT_EQ(first->Get3DFontFaceName(face), S_OK);
  EXPECT_STREQ(text, L"Test");
  EXPECT_STREQ(face, L"宋体");

  ASSERT_EQ(font->GetNumMaterial(), 4);
  const float expected[4][3] = {{0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0.5f, 0.5f}, {0.5f, 0.5f, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(font->GetMaterialName(i), L"表面" + std::to_wstring(i));
    const D3DMATERIAL9& m = Core(font).Material(i)->currentMaterial();
    EXPECT_FLOAT_EQ(m.Diffuse.r, expected[i][0]);
    EXPECT_FLOAT_EQ(m.Diffuse.g, expected[i][1]);
    EXPECT_FLOAT_EQ(m.Diffuse.b, expected[i][2]);
    EXPECT_FLOAT_EQ(m.Specular.g, expected[i][1]);
    EXPECT_FLOAT_EQ(m.Power, 12);
  }
  EXPECT_EQ(font->IsFontObject(), 1);
  EXPECT_EQ(effect->CreateObject(nullptr, nullptr)->IsFontObject(), 0);
}

TEST_F(TextObject, PlaceholdersOf3DTextShowChannelNamesAndPercents) {
  const struct {
    const wchar_t* typed;
    const wchar_t* shown;
  } cases[] = {{L"%Channel3%", L"Channel3"}, {L"%abc%x", L"x"}, {L"100%%", L"100%"}};
  for (const auto& c : cases) {
    CObjectInf* typed = Text3D(c.typed);
    ASSERT_NE(typed, nullptr);
    const MeshPart expected = TextPart(Effect().context().textMeshes().Build(c.shown, {L"Arial", false, false, 0.001f, 0.1f}));
    EXPECT_TRUE(SamePositions(AllVertices(Core(typed).workingParts()), expected.plain)) << c.shown;
    wchar_t kept[MIRQ_MAX_PATH];
    typed->Get3DText(kept);
    EXPECT_STREQ(kept, c.typed);  // the text keeps its placeholders
  }
  // Font objects show the raw text.
  EXPECT_FALSE(SamePositions(Core(Font(L"%abc%x")).workingParts(), Core(Font(L"x")).workingParts()));
}

TEST_F(TextObject, ThreeDTextIsMovedByTheHalfExtentsOfItsBox) {
  CObjectInf* text = Text3D(L"Hi");
  ASSERT_NE(text, nullptr);
  const auto& part = Core(text).workingParts()[0].plain;
  auto [minX, maxX] = std::minmax_element(part.begin(), part.end(), [](auto& a, auto& b) { return a.x < b.x; });
  auto [minZ, maxZ] = std::minmax_element(part.begin(), part.end(), [](auto& a, auto& b) { return a.z < b.z; });
  // The extrusion is 0.1: the caps at -0.05 - 0.1 and -0.05.
  EXPECT_NEAR(minZ->z, -0.15f, 1e-6f);
  EXPECT_NEAR(maxZ->z, -0.05f, 1e-6f);
  EXPECT_FLOAT_EQ(minX->u, 0);
  EXPECT_FLOAT_EQ(maxX->u, 1);
}

TEST_F(TextObject, SetFontQualTakesTheTableAndRefusesOtherValues) {
  CObjectInf* font = Font(L"Os", FONT_QUAL_LOW);
  ASSERT_NE(font, nullptr);
  std::map<int, size_t> vertices;
  for (FONT_QUAL q : {FONT_QUAL_LOW, FONT_QUAL_MEDIUM, FONT_QUAL_HIGH}) {
    ASSERT_EQ(font->SetFontQual(q), S_OK);
    vertices[q] = VertexCount(Core(font));
  }
  EXPECT_FLOAT_EQ(Core(font).text.deviation, 0.0001f);
  EXPECT_LT(vertices[FONT_QUAL_LOW], vertices[FONT_QUAL_MEDIUM]);
  EXPECT_LT(vertices[FONT_QUAL_MEDIUM], vertices[FONT_QUAL_HIGH]);
  for (int bad : {3, -1}) {
    EXPECT_EQ(font->SetFontQual(static_cast<FONT_QUAL>(bad)), E_FAIL);
    EXPECT_FLOAT_EQ(Core(font).text.deviation, 0.0001f);
    EXPECT_EQ(VertexCount(Core(font)), vertices[FONT_QUAL_HIGH]);
  }
  // A 3D text object rebuilt by SetFontQual becomes a font object.
  CObjectInf* text = Text3D(L"Os");
  ASSERT_EQ(text->SetFontQual(FONT_QUAL_LOW), S_OK);
  EXPECT_EQ(text->GetNumMaterial(), 4);
  EXPECT_EQ(effect->CreateObject(nullptr, nullptr)->SetFontQual(FONT_QUAL_LOW), E_FAIL);
}

TEST_F(TextObject, FontPartsAreFlatAndFlaggedWithOneNormalPerPosition) {
  CObjectCore& font = Core(Font(L"Bg"));
  const auto& own = font.workingParts();
  ASSERT_EQ(own.size(), 4u);
  std::map<Position, std::array<float, 3>> normals;
  for (size_t p = 0; p < 4; ++p) {
    ASSERT_FALSE(own[p].plain.empty()) << p;
    for (const MeshVertex& v : own[p].plain) EXPECT_EQ(std::abs(v.z), 0.0001f);
    for (size_t i = 0; p == 1 && i + 2 < own[p].plain.size(); i += 3)
      EXPECT_EQ(Area2(&own[p].plain[i]), 0) << "a band has area before the shape opens it";
  }
  // The shape data lives with the geometry as built, as every vertex's flag and averaged normal.
  std::vector<MeshPart> built = FontParts(font.Context().textMeshes().Build(L"Bg", {L"Arial", true, false, 0.001f, 1.0f}));
  ASSERT_EQ(built.size(), 4u);
  EXPECT_TRUE(SamePositions(built, own));
  for (size_t p = 0; p < 4; ++p) {
    const MeshPart& part = built[p];
    ASSERT_EQ(part.auxiliary.size(), part.plain.size() * kFontShapeFloats);
    for (size_t k = 0; k < part.plain.size(); ++k) {
      const float* data = &part.auxiliary[k * kFontShapeFloats];
      if (p != 1) {
        EXPECT_EQ(data[0], p == 0 ? 1 : 0);
      }
      EXPECT_NEAR(std::hypot(data[1], data[2], data[3]), 1, 1e-5f);
      const Position at{part.plain[k].x, part.plain[k].y, part.plain[k].z};
      const auto [it, fresh] = normals.try_emplace(at, std::array<float, 3>{data[1], data[2], data[3]});
      EXPECT_EQ(it->second, (std::array<float, 3>{data[1], data[2], data[3]})) << fresh;
    }
  }
}

TEST_F(TextObject, TheShapeMovesCapsWallsAndBandsAndKeepsTheLettersClosed) {
  CObjectInf* font = Font(L"Bg");
  CObjectCore& core = Core(font);
  const std::vector<MeshVertex> flat = AllVertices(core.workingParts());
  // Flat, the bands have no area and the rest closes by itself.
  std::vector<MeshVertex> withoutBands;
  for (size_t p : {0, 2, 3})
    withoutBands.insert(withoutBands.end(), core.workingParts()[p].plain.begin(), core.workingParts()[p].plain.end());
  EXPECT_EQ(UnpairedEdges(withoutBands), 0);
  ASSERT_EQ(font->SetFontObject(0.05f, 0.02f, 0.1f), S_OK);
  core.RefreshVertices(0);
  const auto& shaped = core.workingParts();
  EXPECT_EQ(UnpairedEdges(AllVertices(shaped)), 0);
  float capDepth = 0, wallDepth = 0, bandArea = 0;
  for (const MeshVertex& v : shaped[3].plain) capDepth = std::max(capDepth, v.z);
  for (const MeshVertex& v : shaped[0].plain) wallDepth = std::max(wallDepth, v.z);
  for (size_t i = 0; i + 2 < shaped[1].plain.size(); i += 3) bandArea += Area2(&shaped[1].plain[i]);
  EXPECT_FLOAT_EQ(capDepth, 0.1001f);
  EXPECT_FLOAT_EQ(wallDepth, 0.0501f);
  EXPECT_GT(bandArea, 0);
  EXPECT_FLOAT_EQ(font->GetFontExt(), 0.05f);
  EXPECT_FLOAT_EQ(font->GetFontDev(), 0.02f);
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0.1f);
  // Back to nothing: the geometry as built.
  ASSERT_EQ(font->SetFontObject(0, 0, 0), S_OK);
  core.RefreshVertices(0);
  EXPECT_TRUE(SamePositions(AllVertices(core.workingParts()), flat));
  // A rebuilt text keeps the shape.
  ASSERT_EQ(font->SetFontObject(0, 0, 0.2f), S_OK);
  ASSERT_EQ(font->SetText(L"gB"), S_OK);
  for (const MeshVertex& v : core.workingParts()[3].plain) EXPECT_FLOAT_EQ(v.z, 0.2001f);
}

TEST_F(TextObject, DevIsClampedOrDroppedByTheFontFlag) {
  CObjectInf* font = Font(L"o");
  CObjectCore& core = Core(font);
  const struct {
    float dev;
    float stored;
  } clamped[] = {{0.2f, 0.15f}, {-1, -0.005f}, {0.1f, 0.1f}, {NAN, 0}};
  for (const auto& c : clamped) {
    ASSERT_EQ(font->SetFontObject(0, c.dev, 0), S_OK);
    EXPECT_FLOAT_EQ(font->GetFontDev(), c.stored) << c.dev;
  }
  // With the flag (a keyed font effect track sets it) the drawn parts take the values as they
  // are, and a dev out of range is 0.
  ASSERT_EQ(font->SetFontObject(0, 0, 0), S_OK);
  auto* fx = static_cast<CFontShapeFxInf*>(font->GetShapeFxInf(0));
  ASSERT_EQ(fx->CreateOutFrame(50), S_OK);
  core.RefreshVertices(0);
  ASSERT_EQ(core.text.fontFlag, 1);
  ASSERT_EQ(font->SetFontObject(0.01f, 0, 0.02f), S_OK);
  const std::vector<MeshVertex> atZero = AllVertices(core.workingParts());
  core.RefreshVertices(0);
  ASSERT_EQ(font->SetFontObject(0.01f, 0.2f, 0.02f), S_OK);
  EXPECT_TRUE(SamePositions(AllVertices(core.workingParts()), atZero));
  EXPECT_FLOAT_EQ(font->GetFontDev(), 0);  // the stored shape is not the animated one
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0);
  EXPECT_EQ(effect->CreateObject(nullptr, nullptr)->SetFontObject(0, 0, 0), E_FAIL);
}

TEST_F(TextObject, MembersRebuildAsTheirSortAndRefuseOtherObjects) {
  CObjectInf* text = Text3D(L"Ab");
  ASSERT_NE(text, nullptr);
  const size_t regular = VertexCount(Core(text));
  ASSERT_EQ(text->Set3DFontBoldface(1), S_OK);
  int value = 0;
  text->Get3DFontBoldface(value);
  EXPECT_EQ(value, 1);
  EXPECT_NE(VertexCount(Core(text)), regular);
  ASSERT_EQ(text->SetFontOblique(1), S_OK);
  text->Get3DFontOblique(value);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(text->GetFontOblique(), 1);
  ASSERT_EQ(text->SetMatName(0, L"gold"), S_OK);

  // No face: no parts and nothing drawn, but the material stays for when there is one again.
  ASSERT_EQ(text->Set3DFontFaceName(L""), S_OK);
  EXPECT_EQ(text->GetNumMaterial(), 0);
  EXPECT_TRUE(Core(text).workingParts().empty());
  ASSERT_EQ(text->Set3DFontFaceName(L"DejaVu Serif"), S_OK);
  EXPECT_EQ(text->GetNumMaterial(), 1);
  EXPECT_STREQ(text->GetMaterialName(0), L"gold");
  EXPECT_EQ(effect->Create3DFontObject(L"x", L"", false, FONT_QUAL_MEDIUM, nullptr, nullptr), nullptr);

  // The text is cut at 259 characters.
  const std::wstring long_(400, L'i');
  ASSERT_EQ(text->Set3DText(long_.c_str()), S_OK);
  wchar_t kept[MIRQ_MAX_PATH];
  text->Get3DText(kept);
  EXPECT_EQ(std::wstring(kept), long_.substr(0, 259));

  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  wchar_t out[MIRQ_MAX_PATH];
  EXPECT_EQ(group->SetText(L"a"), E_FAIL);
  EXPECT_EQ(group->Set3DText(L"a"), E_FAIL);
  EXPECT_EQ(group->Get3DText(out), E_FAIL);
  EXPECT_EQ(group->Set3DFontBoldface(1), E_FAIL);
  EXPECT_EQ(group->Get3DFontOblique(value), E_FAIL);
  EXPECT_EQ(group->GetFontOblique(), 0);
}

class TextRecord : public TextObject {
 protected:
  std::unique_ptr<CObjectCore> Reloaded(const CObjectCore& object) {
    FileHandle file = EmptyFile();
    BinaryWriter out(file.get());
    EXPECT_EQ(object.SaveObjectRecord(out, 0), S_OK);
    FileHandle in = FileWith(Contents(file.get()));
    BinaryReader reader(in.get());
    int32_t tag = 0;
    EXPECT_TRUE(reader.read(tag));
    auto loaded = std::make_unique<CObjectCore>();
    loaded->SetEffect(&Effect());
    EXPECT_EQ(loaded->LoadObjectRecord(reader, nullptr), S_OK);
    return loaded;
  }
};

TEST_F(TextRecord, TextObjectsComeBackAsTheSortTheyWere) {
  CObjectInf* text = Text3D(L"Tx %Channel2%");
  text->Set3DFontBoldface(1);
  text->SetMatName(0, L"gold");
  std::unique_ptr<CObjectCore> loadedText = Reloaded(Core(text));
  EXPECT_EQ(loadedText->textSort(), CObjectCore::TextSort::Text3D);
  EXPECT_STREQ(loadedText->text.text.c_str(), L"Tx %Channel2%");
  EXPECT_EQ(loadedText->text.weight, 700);
  EXPECT_STREQ(loadedText->Material(0)->materialName(), L"gold");
  EXPECT_TRUE(SamePositions(loadedText->workingParts(), Core(text).workingParts()));

  // The font effect's values are what a font object's shape comes back with.
  CObjectInf* font = Font(L"Rb");
  auto* fx = static_cast<CFontShapeFxInf*>(font->GetShapeFxInf(0));
  fx->SetExt(0.02f, 0);
  fx->SetDev(0.01f, 0);
  fx->SetOut(0.03f, 0);
  font->SetMatName(3, L"face");
  Core(font).RefreshVertices(0);
  std::unique_ptr<CObjectCore> loadedFont = Reloaded(Core(font));
  EXPECT_EQ(loadedFont->textSort(), CObjectCore::TextSort::Font);
  ASSERT_EQ(loadedFont->materialCount(), 4);
  EXPECT_STREQ(loadedFont->Material(3)->materialName(), L"face");
  EXPECT_FLOAT_EQ(loadedFont->text.fontOut, 0.03f);
  EXPECT_TRUE(SamePositions(loadedFont->workingParts(), Core(font).workingParts()));
}

TEST_F(TextRecord, EffectsWithTextSaveWithTheirMediaEmbedded) {
  // Text materials are picture materials without a picture: nothing to embed, nothing to fail.
  ASSERT_NE(Text3D(L"Tx"), nullptr);
  ASSERT_NE(Font(L"Fo"), nullptr);
  ASSERT_EQ(getMirq()->SaveEffect(L"packed", 1), S_OK);
  ASSERT_EQ(getMirq()->LoadEffect(L"packed.MIRQ"), S_OK);
  ASSERT_EQ(getMirq()->SetRenderEffect(getMirq()->GetEffectNums() - 1), S_OK);
  std::vector<int> parts;
  for (const auto& object : EngineCore().CurrentEffect()->objects()) parts.push_back(object->materialCount());
  EXPECT_THAT(parts, testing::ElementsAre(1, 4));
}

TEST_F(TextRecord, CopiesKeepTheGeometryAsBuiltAndItsShape) {
  CObjectInf* font = Font(L"Cd");
  CObjectInf* copy = effect->CopyObject(font);
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->SetFontObject(0, 0, 0.05f), S_OK);
  ASSERT_EQ(font->SetFontObject(0, 0, 0.05f), S_OK);
  Core(copy).RefreshVertices(0);
  Core(font).RefreshVertices(0);
  EXPECT_TRUE(SamePositions(Core(copy).workingParts(), Core(font).workingParts()));
}

}  // namespace
}  // namespace mirq::test
