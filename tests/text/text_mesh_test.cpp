#include "text/text_mesh_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/test_support.h"

namespace mirq::text {
namespace {

using Vertices = std::vector<TextVertex>;
using Position = std::array<float, 3>;

Position At(const TextVertex& v) { return {v.x, v.y, v.z}; }

std::array<float, 3> FaceNormal(const TextVertex& a, const TextVertex& b, const TextVertex& c) {
  const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
  const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  return {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
}

struct Topology {
  int unpairedEdges = 0;       // a directed edge without its reverse, or with several
  int wrongWindings = 0;       // triangles whose winding disagrees with their normals
  int eulerCharacteristic = 0; // V - E + F of the welded surface
};

// Welds equal positions and looks at the surface: closed and consistently wound when every
// directed edge meets its reverse exactly once and no triangle turns against its normals.
Topology Inspect(const Vertices& mesh) {
  std::map<Position, int> ids;
  std::map<std::pair<int, int>, int> edges;
  Topology t;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const TextVertex* v = &mesh[i];
    const auto n = FaceNormal(v[0], v[1], v[2]);
    // A triangle of no area (three points of one straight outline) faces nowhere.
    const bool flat = n[0] == 0 && n[1] == 0 && n[2] == 0;
    for (int k = 0; k < 3 && !flat; ++k)
      if (n[0] * v[k].nx + n[1] * v[k].ny + n[2] * v[k].nz <= 0) {
        ++t.wrongWindings;
        break;
      }
    int id[3];
    for (int k = 0; k < 3; ++k) id[k] = ids.try_emplace(At(v[k]), static_cast<int>(ids.size())).first->second;
    for (int k = 0; k < 3; ++k) ++edges[{id[k], id[(k + 1) % 3]}];
  }
  std::set<std::pair<int, int>> undirected;
  for (const auto& [edge, count] : edges) {
    auto reverse = edges.find({edge.second, edge.first});
    if (count != 1 || reverse == edges.end() || reverse->second != 1) ++t.unpairedEdges;
    undirected.insert(std::minmax(edge.first, edge.second));
  }
  t.eulerCharacteristic =
      static_cast<int>(ids.size()) - static_cast<int>(undirected.size()) + static_cast<int>(mesh.size() / 3);
  return t;
}

struct Bounds {
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f, minZ = 1e9f, maxZ = -1e9f;
};

Bounds BoundsOf(const Vertices& mesh) {
  Bounds b;
  for (const TextVertex& v : mesh) {
    b.minX = std::min(b.minX, v.x), b.maxX = std::max(b.maxX, v.x);
    b.minY = std::min(b.minY, v.y), b.maxY = std::max(b.maxY, v.y);
    b.minZ = std::min(b.minZ, v.z), b.maxZ = std::max(b.maxZ, v.z);
  }
  return b;
}

TextStyle Style(const wchar_t* face, float deviation = 0.001f, float extrusion = 0.1f) {
  TextStyle style;
  style.face = face;
  style.deviation = deviation;
  style.extrusion = extrusion;
  return style;
}

TEST(TextMesh, GlyphsAreClosedSolidsWithTheHolesOfTheirLetters) {
  // The Euler characteristic of a closed surface is 2 - 2 * (number of holes through it).
  struct Case {
    const wchar_t* text;
    const wchar_t* face;
    bool bold;
    int eulerCharacteristic;
  };
  const Case cases[] = {
      {L"l", L"Arial", false, 2},         {L"O", L"Arial", false, 0}, {L"B", L"Arial", false, -2},
      {L"B", L"Arial", true, -2},         {L"8", L"Arial", false, -2}, {L"B", L"DejaVu Serif", false, -2},
      {L"口", L"AR PL UMing CN", false, 0}, {L"B", L"AR PL UMing CN", true, -2},  // emboldened by us
  };
  TextMeshBuilder builder;
  for (const Case& c : cases) {
    TextStyle style = Style(c.face);
    style.bold = c.bold;
    const Vertices mesh = builder.Build(c.text, style);
    ASSERT_FALSE(mesh.empty()) << c.text;
    const Topology t = Inspect(mesh);
    EXPECT_EQ(t.unpairedEdges, 0) << c.text << " in " << c.face;
    EXPECT_EQ(t.wrongWindings, 0) << c.text << " in " << c.face;
    EXPECT_EQ(t.eulerCharacteristic, c.eulerCharacteristic) << c.text << " in " << c.face;
  }
}

TEST(TextMesh, ChineseTextIsClosedAndConsistentlyWoundWhateverFaceIsNamed) {
  // Strokes of these characters overlap in the font; the caps must merge them.
  TextMeshBuilder builder;
  for (const wchar_t* face : {L"宋体", L"Arial", L"AR PL UMing CN"}) {
    const Vertices mesh = builder.Build(L"中国字", Style(face));
    ASSERT_FALSE(mesh.empty()) << face;
    const Topology t = Inspect(mesh);
    EXPECT_EQ(t.unpairedEdges, 0) << face;
    EXPECT_EQ(t.wrongWindings, 0) << face;
  }
}

TEST(TextMesh, EmHeightIsOneAndTheCapsLieAtZeroAndMinusTheExtrusion) {
  TextMeshBuilder builder;
  const Vertices h = builder.Build(L"H", Style(L"Arial", 0.001f, 0.25f));
  const Bounds b = BoundsOf(h);
  // Arial's capitals are 1409 of its 2048 units high and sit on the baseline.
  EXPECT_NEAR(b.minY, 0.0f, 1e-4f);
  EXPECT_NEAR(b.maxY, 1409.0f / 2048, 1e-4f);
  EXPECT_FLOAT_EQ(b.maxZ, 0.0f);
  EXPECT_FLOAT_EQ(b.minZ, -0.25f);
  for (const TextVertex& v : h) {
    if (v.nz > 0) {
      EXPECT_EQ(v.z, 0.0f);
    } else if (v.nz < 0) {
      EXPECT_EQ(v.z, -0.25f);
    }
  }
  // The pen moves by the advance: the second H is the first moved right by 1479 units.
  const Bounds two = BoundsOf(builder.Build(L"HH", Style(L"Arial", 0.001f, 0.25f)));
  EXPECT_NEAR(two.maxX - b.maxX, 1479.0f / 2048, 1e-4f);
}

// How far the pen moves from the first character to the second, beyond its advance.
float KerningOf(TextMeshBuilder& builder, const wchar_t* pair, const TextStyle& style) {
  const std::wstring first(1, pair[0]), second(1, pair[1]);
  const float pairEnd = BoundsOf(builder.Build(pair, style)).maxX;
  const float repeatedEnd = BoundsOf(builder.Build(first + first, style)).maxX;
  return (pairEnd - BoundsOf(builder.Build(second, style)).maxX) -
         (repeatedEnd - BoundsOf(builder.Build(first, style)).maxX);
}

TEST(TextMesh, KerningOfTheFontMovesPairsCloser) {
  TextMeshBuilder builder;
  // Liberation Sans kerns A and V by -152 of its 2048 units; H and I not at all.
  EXPECT_NEAR(KerningOf(builder, L"AV", Style(L"Arial")), -152.0f / 2048, 2e-4f);
  EXPECT_NEAR(KerningOf(builder, L"HI", Style(L"Arial")), 0.0f, 2e-4f);
}

TEST(TextMesh, GlyphShapesAreCachedByFaceAndDeviation) {
  TextMeshBuilder builder;
  const Vertices first = builder.Build(L"Title", Style(L"Arial"));
  EXPECT_EQ(builder.cachedGlyphs(), 5u);
  const Vertices again = builder.Build(L"little", Style(L"Arial"));
  EXPECT_EQ(builder.cachedGlyphs(), 5u);
  EXPECT_EQ(BoundsOf(builder.Build(L"Title", Style(L"Arial"))).maxX, BoundsOf(first).maxX);

  const Vertices coarse = builder.Build(L"O", Style(L"Arial", 0.01f));
  const Vertices fine = builder.Build(L"O", Style(L"Arial", 0.0001f));
  EXPECT_EQ(builder.cachedGlyphs(), 7u);
  EXPECT_LT(coarse.size() * 3, fine.size());
  builder.Build(L"O", Style(L"DejaVu Serif", 0.01f));
  EXPECT_EQ(builder.cachedGlyphs(), 8u);
}

TEST(TextMesh, ADeviationFarBelowAnyQualityCapsTheSegmentsOfEachCurve) {
  // Files carry the deviation; one this small once overflowed the segment count of a curve.
  TextMeshBuilder builder;
  const Vertices capped = builder.Build(L"O", Style(L"Arial", 1e-12f));
  for (const float deviation : {3e-26f, 1e-45f}) {
    const Vertices tiny = builder.Build(L"O", Style(L"Arial", deviation));
    EXPECT_EQ(tiny.size(), capped.size()) << deviation;
    EXPECT_EQ(Inspect(tiny).unpairedEdges, 0) << deviation;
  }
}

TEST(TextMesh, AnUnknownFaceFallsBackToAFaceThatHasTheCharacters) {
  test::MessageRecorder messages;
  TextMeshBuilder builder;
  for (const wchar_t* text : {L"Title", L"中文", L"Mixed 中文 text"}) {
    const Vertices mesh = builder.Build(text, Style(L"No Such Face At All"));
    EXPECT_FALSE(mesh.empty()) << text;
    EXPECT_EQ(Inspect(mesh).unpairedEdges, 0) << text;
  }
  // The Latin letters of mixed text keep the face asked for; only the rest comes from elsewhere.
  const Vertices latin = builder.Build(L"Ab", Style(L"DejaVu Serif"));
  const Vertices mixed = builder.Build(L"Ab中", Style(L"DejaVu Serif"));
  ASSERT_GT(mixed.size(), latin.size());
  EXPECT_TRUE(std::equal(latin.begin(), latin.end(), mixed.begin(),
                         [](const TextVertex& a, const TextVertex& b) { return At(a) == At(b); }));
  EXPECT_THAT(messages.messages(), ::testing::IsEmpty());
}

TEST(TextMesh, ACharacterNoFontHasIsLeftOutWithOneMessage) {
  test::MessageRecorder messages;
  TextMeshBuilder builder;
  // A private-use character: no installed font draws it.
  const Vertices with = builder.Build(L"A\U000F0001B", Style(L"Arial"));
  const Vertices without = builder.Build(L"AB", Style(L"Arial"));
  EXPECT_EQ(with.size(), without.size());
  EXPECT_EQ(BoundsOf(with).maxX, BoundsOf(without).maxX);
  builder.Build(L"\U000F0001\U000F0001", Style(L"Arial"));
  EXPECT_THAT(messages.messages(), ::testing::ElementsAre(::testing::HasSubstr(L"U+F0001")));
  EXPECT_TRUE(builder.Build(L"\U000F0001 \n", Style(L"Arial")).empty());
}

}  // namespace
}  // namespace mirq::text
