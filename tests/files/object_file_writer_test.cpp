#include "files/object_file_writer.h"

#include <gtest/gtest.h>

#include "mirq/mirq.h"
#include "scene/mesh_cache.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace {

using mirq::test::ApplicationFolderScope;
using mirq::test::TempDir;

TEST(PlaneVertices, CoversItsRectangleWithClockwiseCells) {
  std::vector<MeshVertex> plane = mirq::PlaneVertices(4, 3, 2.0f, 1.5f);
  ASSERT_EQ(plane.size(), 4u * 3u * 6u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const MeshVertex& v : plane) {
    minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
    minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    EXPECT_EQ(v.nz, -1.0f);
  }
  EXPECT_FLOAT_EQ(minX, -1.0f);
  EXPECT_FLOAT_EQ(maxX, 1.0f);
  EXPECT_FLOAT_EQ(minY, -0.75f);
  EXPECT_FLOAT_EQ(maxY, 0.75f);
  // The top-left vertex maps the top-left of the texture.
  EXPECT_FLOAT_EQ(plane[0].u, 0.0f);
  EXPECT_FLOAT_EQ(plane[0].v, 0.0f);
  EXPECT_FLOAT_EQ(plane[0].y, 0.75f);
  // Clockwise on screen (y up): the signed area of each triangle is negative.
  for (size_t t = 0; t < plane.size(); t += 3) {
    const MeshVertex &a = plane[t], &b = plane[t + 1], &c = plane[t + 2];
    EXPECT_LT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0.0f) << t;
  }
  EXPECT_TRUE(mirq::PlaneVertices(0, 3, 1, 1).empty());
}

TEST(ObjectFileWriter, WrittenFilesMakeObjectsWithTheirParts) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  CMirqInf* engine = getMirq();
  engine->SetPixel(16, 16);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  mirq::ObjectFileContent content;
  content.meshName = L"plane";
  content.parts.resize(2);
  content.parts[0].vertices = mirq::PlaneVertices(2, 2, 1, 1);
  content.parts[1].materialName = L"back";
  content.parts[1].vertices = mirq::PlaneVertices(1, 1, 1, 1);
  ASSERT_EQ(mirq::WriteObjectFile(L"plane.ZRO", content), S_OK);
  wchar_t path[] = L"plane.ZRO";
  CObjectInf* object = engine->GetEffect()->CreateObject(path, nullptr);
  ASSERT_NE(object, nullptr);
  EXPECT_STREQ(object->GetObjectName(), L"plane");
  ASSERT_EQ(object->GetNumMaterial(), 2);
  EXPECT_STREQ(object->GetMaterialName(1), L"back");
  EXPECT_EQ(object->core()->mesh()->parts[0].vertexCount, 24);
  EXPECT_EQ(mirq::WriteObjectFile(L"missing\\folder\\x.ZRO", content), E_FAIL);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

}  // namespace
