#include "files/object_file_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "platform/text.h"
#include "mirq/mirq.h"
#include "render/object_preview.h"
#include "scene/effect_core.h"
#include "scene/mesh_cache.h"
#include "scene/object_core.h"
#include "support/test_models.h"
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

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
  int32_t value = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&value, bytes.data() + at, 4);
  return value;
}

// An object file's bytes without its identifier, the text that follows the preview.
std::vector<uint8_t> BytesWithoutIdentifier(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  size_t at = 8 + 2 * static_cast<size_t>(Int32At(bytes, 4));  // type, magic
  at += 4 + static_cast<size_t>(Int32At(bytes, at));            // preview
  const size_t identifier = 4 + 2 * static_cast<size_t>(Int32At(bytes, at));
  if (at + identifier > bytes.size()) return {};
  const auto start = bytes.begin() + static_cast<std::ptrdiff_t>(at);
  bytes.erase(start, start + static_cast<std::ptrdiff_t>(identifier));
  return bytes;
}

SkinVertex OnBoneZero(const MeshVertex& v) { return {v.x, v.y, v.z, v.nx, v.ny, v.nz, v.u, v.v, 1, {}, {1}}; }

// The preview is drawn from the content before the file exists: the file must be the one
// written from an object made of it, framing, pose and pictures included.
TEST(ObjectFileWriter, ThePreviewIsWhatANewObjectOfTheFileShows) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("green.png", mirq::test::SolidPng(0, 200, 0));
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 64);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);

  mirq::ObjectFileContent plain;
  plain.parts.resize(2);
  plain.parts[0].vertices = mirq::PlaneVertices(2, 2, 2, 1);
  plain.parts[0].texture = L"green.png";
  for (MeshVertex v : mirq::PlaneVertices(1, 1, 1, 3))
    plain.parts[1].vertices.push_back({v.x + 1.5f, v.y, v.z, 0, 0, -1, v.u, v.v});
  // Skinned content is framed in its first frame's pose, here moved and stretched along x.
  mirq::ObjectFileContent skinned;
  skinned.skinned = true;
  skinned.parts.resize(1);
  for (MeshVertex v : mirq::PlaneVertices(3, 1, 2, 1))
    skinned.parts[0].skinnedVertices.push_back(OnBoneZero({v.x, 0, v.y, 0, 1, 0, v.u, v.v}));
  D3DXMATRIX pose, later;
  D3DXMatrixScaling(&pose, 2, 1, 1);
  pose._41 = 0.5f;
  D3DXMatrixIdentity(&later);
  skinned.boneFrames = {{{0, pose}}, {{0, later}}};
  mirq::ObjectFileContent unposed = skinned;
  unposed.boneFrames.clear();

  const std::pair<std::wstring, mirq::ObjectFileContent*> cases[] = {
      {L"plain", &plain}, {L"skinned", &skinned}, {L"unposed", &unposed}};
  std::vector<std::vector<uint8_t>> previews;
  for (const auto& [name, content] : cases) {
    SCOPED_TRACE(mirq::WideToUtf8(name));
    const std::wstring path = name + L".ZRO", written = name + L"_read_back.ZRO";
    ASSERT_EQ(mirq::WriteObjectFileWithPreview(mirq::EngineCore(), path, *content), S_OK);
    // As the file was written before: without a preview, read back into an object whose
    // picture is drawn, then written again with it.
    mirq::ObjectFileContent again = *content;
    again.preview.clear();
    ASSERT_EQ(mirq::WriteObjectFile(written, again), S_OK);
    std::wstring objectPath = written;
    const CObjectCore* object =
        mirq::EngineCore().CurrentEffect()->FindObject(engine->GetEffect()->CreateObject(objectPath.data(), nullptr));
    ASSERT_NE(object, nullptr);
    again.preview = mirq::RenderObjectPreview(mirq::EngineCore(), *object);
    ASSERT_FALSE(again.preview.empty());
    ASSERT_EQ(mirq::WriteObjectFile(written, again), S_OK);
    const std::vector<uint8_t> once = BytesWithoutIdentifier(dir.path() / path);
    ASSERT_FALSE(once.empty());
    EXPECT_TRUE(once == BytesWithoutIdentifier(dir.path() / written));
    previews.push_back(content->preview);
  }
  EXPECT_TRUE(previews[1] != previews[2]);  // the pose moved the framing
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

}  // namespace
