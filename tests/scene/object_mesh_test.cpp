#include "gfx/live_objects.h"
#include "object_fixture.h"
#include "platform/project_state.h"

namespace mirq::test {
namespace {

using ObjectMesh = ObjectTest;

TEST_F(ObjectMesh, ObjectsOfOneFileShareOneMeshUntilTheLastGoes) {
  std::wstring path = Library("Tree.ZRO", ObjectFile(u"tree-id", Triangle()));
  CObjectInf* a = Create(path);
  CObjectInf* b = Create(path);
  ASSERT_TRUE(a && b);
  CMeshData* mesh = Core(a).mesh();
  EXPECT_EQ(Core(b).mesh(), mesh);
  EXPECT_EQ(mesh->useCount, 2);
  EXPECT_EQ(Cache().size(), 1u);
  // Unskinned objects read the shared vertices: nothing is copied per object.
  EXPECT_EQ(Core(a).workingParts()[0].plain.data(), mesh->parts[0].plain.data());
  EXPECT_EQ(Core(b).workingParts()[0].plain.data(), mesh->parts[0].plain.data());

  CObjectInf* copy = effect->CopyObject(a);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Core(copy).mesh(), mesh);
  EXPECT_EQ(mesh->useCount, 3);

  EXPECT_EQ(effect->DelObject(a), S_OK);
  EXPECT_EQ(effect->DelObject(copy), S_OK);
  EXPECT_EQ(mesh->useCount, 1);
  EXPECT_EQ(Core(b).mesh(), mesh);
  EXPECT_EQ(effect->DelObject(b), S_OK);
  EXPECT_EQ(Cache().size(), 0u);
}

TEST_F(ObjectMesh, TheCacheIsKeyedByTheStoredNameNotThePath) {
  CObjectInf* first = Create(Library("a.ZRO", ObjectFile(u"same", Triangle())));
  MeshSpec twoParts = Triangle();
  twoParts.parts.push_back(twoParts.parts[0]);
  CObjectInf* second = Create(Library("b.ZRO", ObjectFile(u"same", twoParts)));
  CObjectInf* other = Create(Library("c.ZRO", ObjectFile(u"other", twoParts)));
  ASSERT_TRUE(first && second && other);
  EXPECT_EQ(Core(second).mesh(), Core(first).mesh());
  EXPECT_EQ(second->GetNumMaterial(), 1);  // the first file's mesh
  EXPECT_NE(Core(other).mesh(), Core(first).mesh());
  EXPECT_EQ(other->GetNumMaterial(), 2);
  EXPECT_EQ(Cache().size(), 2u);
}

TEST_F(ObjectMesh, APathReadBeforeIsNotOpenedAgainWhileItsMeshIsCached) {
  const std::wstring path = Library("Tree.ZRO", ObjectFile(u"tree", Triangle()));
  CMeshData* mesh = Cache().Acquire(path);
  ASSERT_NE(mesh, nullptr);
  Library("Tree.ZRO", {'n', 'o'});  // no object file any more
  EXPECT_EQ(Cache().Acquire(path), mesh);
  EXPECT_EQ(mesh->useCount, 2);
  Cache().Release(mesh);
  Cache().Release(mesh);
  EXPECT_EQ(Cache().Acquire(path), nullptr);  // no longer cached: the file is read, and fails
}

TEST_F(ObjectMesh, ANewObjectIsNamedAfterItsFileWithoutTheExtension) {
  const struct {
    std::string file;
    const wchar_t* name;
  } cases[] = {{"Tree.ZRO", L"Tree"}, {"Tree", L"Tree"}, {"a.b.ZRO", L"a.b"}};
  for (const auto& c : cases) {
    std::wstring path = Library(c.file, ObjectFile(u"id " + std::u16string(c.file.begin(), c.file.end()), Triangle()));
    CObjectInf* object = Create(path);
    ASSERT_NE(object, nullptr) << c.file;
    EXPECT_STREQ(object->GetObjectName(), c.name);
    EXPECT_EQ(std::wstring(Core(object).sourcePath()), path);
  }
}

TEST_F(ObjectMesh, FilesThatAreNotObjectFilesMakeNoObject) {
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::wstring> messages;
  } cases[] = {
      {"wrong type", ObjectHeader(u"x", 0, 2, FILE_MATERIAL).data(), {}},
      {"wrong magic", ObjectHeader(u"x", 0, 2, FILE_OBJECT, u"ZRM_FILE_01").data(), {L"|not zro file"}},
      {"cut-off magic", Bytes().i32(FILE_OBJECT).i32(11).data(), {L"|not zro file"}},
      {"empty file", {}, {}},
  };
  for (const auto& c : cases) {
    MessageRecorder recorder;
    EXPECT_EQ(Create(Library("bad.ZRO", c.bytes)), nullptr) << c.what;
    EXPECT_EQ(recorder.messages(), c.messages) << c.what;
  }
  EXPECT_EQ(Create(L"object\\missing.ZRO"), nullptr);
  EXPECT_EQ(effect->GetNumObject(), 0);
  EXPECT_EQ(Cache().size(), 0u);
}

TEST_F(ObjectMesh, TenObjectsOfOneFileHoldOneSetOfMeshBuffers) {
  MeshSpec threeParts = Triangle();
  threeParts.parts.push_back(Triangle(2).parts[0]);
  threeParts.parts.push_back(Triangle(4).parts[0]);
  std::wstring path = Library("Tree.ZRO", ObjectFile(u"tree", threeParts));
  int before = gfx::LiveGlObjects(gfx::GlObjectKind::Buffer);
  for (int i = 0; i < 10; ++i) ASSERT_NE(Create(path), nullptr);
  // A vertex and an index buffer per part; each object adds only its two bounding-box buffers.
  EXPECT_EQ(gfx::LiveGlObjects(gfx::GlObjectKind::Buffer) - before, 3 * 2 + 10 * 2);
  effect->ShutdownObject();
  EXPECT_EQ(gfx::LiveGlObjects(gfx::GlObjectKind::Buffer), before);
}

TEST_F(ObjectMesh, MaterialsComeFromTheMeshAndTheFilesMaterialRecords) {
  MeshSpec mesh = Triangle();
  mesh.parts[0].materialName = u"bark";
  mesh.parts[0].texture = u"images\\bark.png";
  CObjectInf* object = Create(Library("Tree.ZRO", ObjectFile(u"tree", mesh)));
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->GetNumMaterial(), 1);
  EXPECT_STREQ(object->GetMaterialName(0), L"bark");
  EXPECT_STREQ(Core(object).MeshTexturePath(0), L"images\\bark.png");
  EXPECT_EQ(Core(object).MeshTexturePath(1), nullptr);
  EXPECT_EQ(object->GetMaterial(1), nullptr);
  EXPECT_EQ(object->GetMaterial(-1), nullptr);
  EXPECT_EQ(object->GetMaterialType(1), -1);
  EXPECT_EQ(object->SetMatName(1, L"x"), E_FAIL);

  // A material record in the file (saved from this object) is taken by the next object.
  ASSERT_EQ(object->SetMatName(0, L"renamed"), S_OK);
  FileHandle file = EmptyFile();
  BinaryWriter out(file.get());
  ASSERT_EQ(Core(object).Material(0)->SaveMaterialRecord(out, 0), S_OK);
  Bytes record;
  record.raw(Contents(file.get()));
  CObjectInf* withRecord = Create(Library("Tree2.ZRO", ObjectFile(u"tree2", mesh, {record})));
  ASSERT_NE(withRecord, nullptr);
  EXPECT_STREQ(withRecord->GetMaterialName(0), L"renamed");
}

TEST_F(ObjectMesh, ACopyHasTheSourcesContentButNoPlaceInTheHierarchy) {
  std::wstring path = Library("Tree.ZRO", ObjectFile(u"tree", Triangle()));
  CObjectInf* parent = Create(path);
  CObjectInf* child = Create(path, parent);
  ASSERT_EQ(child->SetAlphaFrame(0.25f, 0), S_OK);
  ASSERT_EQ(child->SetMatName(0, L"leaf"), S_OK);
  CObjectInf* copy = effect->CopyObject(child);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetParent(), -1);
  EXPECT_EQ(copy->GetIndex(), 2);
  EXPECT_EQ(effect->GetChild(1), copy);
  EXPECT_STREQ(copy->GetObjectName(), L"Tree");
  EXPECT_STREQ(copy->GetMaterialName(0), L"leaf");
  EXPECT_NE(copy->GetMaterial(0), child->GetMaterial(0));
  float alpha = 0;
  EXPECT_EQ(copy->GetAlphaFrame(alpha, 0), S_OK);
  EXPECT_FLOAT_EQ(alpha, 0.25f);
  // No progress track (not skinned): the object's own Copy refuses.
  EXPECT_EQ(child->Copy(), nullptr);
}

}  // namespace
}  // namespace mirq::test
