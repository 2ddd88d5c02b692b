// Working copies, skinning and bounds.
#include <cmath>

#include "support/allocation_counter.h"
#include "object_fixture.h"

namespace mirq::test {
namespace {

class ObjectVertices : public ObjectTest {
 protected:
  // One skinned part: the vertices given, two frames of two bones (frame 0 moves bone 0 up by
  // 2, frame 1 moves it right by 3; bone 1 stays put).
  CObjectInf* SkinnedObject(std::vector<SkinVertex> vertices) {
    PartSpec part;
    part.skinned = std::move(vertices);
    part.frames = {{Translation(0, 0, 2, 0), Translation(1, 0, 0, 0)},
                   {Translation(0, 3, 0, 0), Translation(1, 0, 0, 0)}};
    MeshSpec mesh;
    mesh.skinned = true;
    mesh.parts = {part};
    return Create(Library("Skin.ZRO", ObjectFile(u"skin", mesh)));
  }
  static D3DXVECTOR3 At(CObjectInf* object, size_t i) {
    const SkinVertex& v = Core(object).workingParts()[0].skinned[i];
    return {v.x, v.y, v.z};
  }
};

TEST_F(ObjectVertices, SkinnedWorkingCopyFollowsItsBonesAndIgnoresBadIndices) {
  CObjectInf* object = SkinnedObject({
      Skinned(1, 1, 1, {{0.0f, 1.0f}}),                 // weight 1 on bone 0
      Skinned(1, 1, 1),                                 // no weights
      Skinned(1, 1, 1, {{0.0f, 0.5f}, {1.0f, 0.5f}}),   // halfway between bones 0 and 1
      Skinned(1, 1, 1, {{7.0f, 1.0f}}),                 // bone outside the frame
      Skinned(1, 1, 1, {{-1.0f, 1.0f}, {-0.5f, 1.0f}}), // nonsense indices
      Skinned(1, 1, 1, {{1.0e30f, 1.0f}}),
  });
  ASSERT_NE(object, nullptr);
  CObjectCore& core = Core(object);
  core.animControl = 0;  // skeletal time = progress
  ASSERT_EQ(core.RefreshVertices(0.0f), S_OK);
  EXPECT_EQ(At(object, 0), D3DXVECTOR3(1, 3, 1));
  EXPECT_EQ(At(object, 1), D3DXVECTOR3(1, 1, 1));
  EXPECT_EQ(At(object, 2), D3DXVECTOR3(1, 2, 1));
  for (size_t i = 3; i < 6; ++i) EXPECT_EQ(At(object, i), D3DXVECTOR3(1, 1, 1)) << i;

  // Frame = time x 99 truncated, past the last frame the last one.
  ASSERT_EQ(core.RefreshVertices(1.0f / 99.0f + 1e-4f), S_OK);
  EXPECT_EQ(At(object, 0), D3DXVECTOR3(4, 1, 1));
  ASSERT_EQ(core.RefreshVertices(1.0f), S_OK);
  EXPECT_EQ(At(object, 0), D3DXVECTOR3(4, 1, 1));
  // Every refresh starts again from the mesh.
  ASSERT_EQ(core.RefreshVertices(0.0f), S_OK);
  EXPECT_EQ(At(object, 0), D3DXVECTOR3(1, 3, 1));
  // The mesh itself is never moved.
  EXPECT_EQ(core.mesh()->parts[0].skinned[0].y, 1.0f);
}

TEST_F(ObjectVertices, AnimationControlTakesSkeletalTimeFromTheAnimProgressTrack) {
  CObjectInf* object = SkinnedObject({Skinned(0, 0, 0, {{0.0f, 1.0f}})});
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->GetAnimControl(), 1);
  ASSERT_EQ(object->SetAnimProgressFrame(100, 0), S_OK);  // static track: time 1 everywhere
  ASSERT_EQ(Core(object).RefreshVertices(0.0f), S_OK);
  EXPECT_EQ(At(object, 0), D3DXVECTOR3(3, 0, 0));
}

TEST_F(ObjectVertices, AMeshBoxIsItsVertexBoxWidenedBy0015) {
  MeshSpec mesh;
  PartSpec a, b;
  a.plain = {Plain(-1, 2, 3), Plain(1, 4, 3), Plain(0, 2, 5)};
  b.plain = {Plain(2, 0, 4), Plain(0, 3, 4), Plain(0, 3, 4)};
  mesh.parts = {a, b};
  CObjectInf* object = Create(Library("Box.ZRO", ObjectFile(u"box", mesh)));
  ASSERT_NE(object, nullptr);
  const CObjectCore& core = Core(object);
  const D3DXVECTOR3 lo = core.boundsMinimum(), hi = core.boundsMaximum();
  EXPECT_FLOAT_EQ(lo.x, -1.015f);
  EXPECT_FLOAT_EQ(lo.y, -0.015f);
  EXPECT_FLOAT_EQ(lo.z, 2.985f);
  EXPECT_FLOAT_EQ(hi.x, 2.015f);
  EXPECT_FLOAT_EQ(hi.y, 4.015f);
  EXPECT_FLOAT_EQ(hi.z, 5.015f);
  const auto& box = core.boxVertices();
  EXPECT_EQ(box[2].x, hi.x);
  EXPECT_EQ(box[2].y, hi.y);
  EXPECT_EQ(box[2].z, lo.z);
  EXPECT_FLOAT_EQ(box[8].x, (lo.x + hi.x) / 2);
  EXPECT_EQ(box[8].y, lo.y);
  EXPECT_EQ(box[5].diffuse, 0xFFFFFF00u);
  EXPECT_NE(core.boxVertexBuffer(), nullptr);
  EXPECT_NE(core.boxIndexBuffer(), nullptr);
}

TEST_F(ObjectVertices, AnObjectWithoutVerticesKeepsItsBox) {
  CObjectInf* object = Create(Library("Empty.ZRO", ObjectHeader(u"empty", 0).data()));
  ASSERT_NE(object, nullptr);  // no mesh body: a mesh without parts
  EXPECT_EQ(object->GetNumMaterial(), 0);
  EXPECT_EQ(Core(object).boundsMinimum(), D3DXVECTOR3(0, 0, 0));
  EXPECT_EQ(Core(object).boundsMaximum(), D3DXVECTOR3(0, 0, 0));
}

TEST_F(ObjectVertices, RefreshingAllocatesNothingAfterTheFirstTime) {
  std::vector<SkinVertex> many(300, Skinned(1, 1, 1, {{0.0f, 1.0f}}));
  CObjectInf* skinned = SkinnedObject(many);
  MeshSpec plainMesh = Triangle();
  CObjectInf* plain = Create(Library("Plain.ZRO", ObjectFile(u"plain", plainMesh)));
  ASSERT_TRUE(skinned && plain);
  Core(skinned).RefreshVertices(0.0f);
  Core(plain).RefreshVertices(0.0f);
  long before = AllocationCount();
  for (int i = 0; i <= 100; ++i) {
    Core(skinned).RefreshVertices(static_cast<float>(i) / 100.0f);
    Core(plain).RefreshVertices(static_cast<float>(i) / 100.0f);
  }
  EXPECT_EQ(AllocationCount() - before, 0);
}

}  // namespace
}  // namespace mirq::test
