// One model exported to each format comes in at one size and one orientation: metres, with the
// model's ground plane as the engine's x-y plane, whatever unit and up axis the file states.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "import/model_import_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace mirq::test;

// How a test writes its model: a format as Assimp exports it, or an FBX file in centimetres
// as modelling tools write them.
struct Writer {
  const char* name;
  Format format;
  enum { kAsExported, kCentimetres, kCentimetresZUp } kind = kAsExported;
};
const Writer kWriters[] = {{"glTF", kGltf},
                           {"GLB", kGlb},
                           {"OBJ", kObj},
                           {"COLLADA", kCollada},
                           {"FBX in metres", kFbx},
                           {"FBX in centimetres", kFbx, Writer::kCentimetres},
                           {"FBX in centimetres, Z up", kFbx, Writer::kCentimetresZUp}};

class ModelUnits : public ModelImport {
 protected:
  fs::path Write(const aiScene& scene, const Writer& writer) {
    if (writer.kind == Writer::kAsExported) return Export(scene, writer.format);
    const fs::path file = models.path() / "model.fbx";
    EXPECT_EQ(ExportFbxInCentimetres(scene, file, writer.kind == Writer::kCentimetresZUp), "");
    return file;
  }
};

D3DXVECTOR3 Cross(const D3DXVECTOR3& a, const D3DXVECTOR3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

TEST_F(ModelUnits, AModelHasOneSizeAndOrientationWhateverItsFormat) {
  // Off the origin and of three different extents, so that a wrong axis, sign or scale shows.
  const auto box = Box({0.2f, 0.1f, -0.3f}, {1.4f, 0.6f, 0.5f}, {1, 0, 0});
  // Model y is the engine's z, model z its y.
  const D3DXVECTOR3 low(0.2f, -0.3f, 0.1f), high(1.4f, 0.5f, 0.6f);
  const float tolerance = 0.01f * 1.2f;  // 1 % of the largest extent
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.name);
    const CMeshData* mesh = ImportAndLoad(Write(*box, writer));
    ASSERT_NE(mesh, nullptr);
    D3DXVECTOR3 lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    size_t corners = 0;
    for (const MeshPart& part : mesh->parts) {
      const std::vector<MeshVertex>& v = part.plain;
      corners += v.size();
      for (size_t t = 0; t + 2 < v.size(); t += 3) {
        // Clockwise as their viewer sees them, the engine's front faces: the winding's cross
        // product points the normal's way (left-handed).
        const D3DXVECTOR3 a(v[t].x, v[t].y, v[t].z), b(v[t + 1].x, v[t + 1].y, v[t + 1].z),
            c(v[t + 2].x, v[t + 2].y, v[t + 2].z);
        const D3DXVECTOR3 winding = Cross(b - a, c - a), normal(v[t].nx, v[t].ny, v[t].nz);
        EXPECT_GT(winding.x * normal.x + winding.y * normal.y + winding.z * normal.z, 0) << t;
      }
      for (const MeshVertex& corner : v) {
        lo = {std::min(lo.x, corner.x), std::min(lo.y, corner.y), std::min(lo.z, corner.z)};
        hi = {std::max(hi.x, corner.x), std::max(hi.y, corner.y), std::max(hi.z, corner.z)};
      }
    }
    EXPECT_EQ(corners, 36u);
    EXPECT_NEAR(lo.x, low.x, tolerance);
    EXPECT_NEAR(lo.y, low.y, tolerance);
    EXPECT_NEAR(lo.z, low.z, tolerance);
    EXPECT_NEAR(hi.x, high.x, tolerance);
    EXPECT_NEAR(hi.y, high.y, tolerance);
    EXPECT_NEAR(hi.z, high.z, tolerance);
  }
}

// The unit and the exporter's scale of 100 reach the bone matrices too: the skin moves in metres.
TEST_F(ModelUnits, ASkinnedModelMovesInMetresWhateverItsFormat) {
  const auto chain = SkinnedChain();
  const float r = std::sqrt(0.5f);
  for (const Writer& writer : kWriters) {
    if (std::string_view(writer.format.exporter) == kObj.exporter) continue;  // OBJ keeps no skin
    SCOPED_TRACE(writer.name);
    const CMeshData* mesh = ImportAndLoad(Write(*chain, writer));
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->skinned, 1);
    ASSERT_EQ(mesh->boneFrames.size(), 101u);
    const std::vector<SkinVertex>& vertices = mesh->parts.at(0).skinned;
    ASSERT_EQ(vertices.size(), 12u);
    for (const SkinVertex& v : vertices) {
      // Stored as the model stands: a strip 1 wide and 2 high.
      EXPECT_NEAR(std::fabs(v.x), 0.5f, 1e-4f);
      EXPECT_NEAR(v.z, 0, 1e-4f);
      EXPECT_TRUE(v.y > -1e-4f && v.y < 2 + 1e-4f) << v.y;
      const D3DXVECTOR3 bind(v.x, v.y, v.z);
      EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[0]), bind)) << v.x << " " << v.y;
      if (v.y < 1.5f) {
        EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[100]), bind)) << v.x << " " << v.y;
        continue;
      }
      const D3DXVECTOR3 last = Skin(v, mesh->boneFrames[100]);
      EXPECT_TRUE(Near(last, D3DXVECTOR3(1, 1 - v.x, 0))) << v.x << " -> " << last.x << " " << last.y;
      if (v.x > 0) {
        EXPECT_TRUE(Near(Skin(v, mesh->boneFrames[50]), D3DXVECTOR3(1.5f * r, 1 + 0.5f * r, 0)));
      }
    }
  }
}

}  // namespace
