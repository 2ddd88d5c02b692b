// Effect files with objects: hierarchy, materials and meshes saved and loaded, with and without
// the files they use packed inside, and every truncation of a real file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/media_file.h"
#include "scene/object_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace {

using mirq::test::ApplicationFolderScope;
using mirq::test::MessageRecorder;
using mirq::test::TempDir;

std::vector<uint8_t> Picture() {
  mirq::gfx::Image image{4, 4, std::vector<uint8_t>(64, 0)};
  for (size_t i = 0; i < 16; ++i) image.rgba[i * 4] = image.rgba[i * 4 + 3] = 255;
  return mirq::gfx::EncodePng(image);
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class EffectFileObjects : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(32, 32);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    source.write("object/Basic/tri.ZRO", mirq::test::ObjectFile(u"{TRI-1}", mirq::test::Triangle()));
    source.write("images/red.png", Picture());
    effect = engine->GetEffect();
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  // A null root with two mesh children from one file; the second child has a null child and a
  // picture on its mesh.
  void BuildScene() {
    CObjectInf* root = effect->CreateObject(nullptr, nullptr);
    root->SetObjectName(L"group");
    root->SetMove({1, 2, 3}, 0);
    wchar_t path[] = L"object\\Basic\\tri.ZRO";
    CObjectInf* a = effect->CreateObject(path, root);
    CObjectInf* b = effect->CreateObject(path, root);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    b->SetObjectName(L"second");
    b->CreatePathFrame(0);
    b->SetMove({0, 4, 0}, 100);
    effect->CreateObject(nullptr, b)->SetObjectName(L"leaf");
    std::filesystem::create_directories(source.path() / "media" / "Basic");
    ASSERT_EQ(mirq::WriteMediaFile(L"media\\Basic\\red.ZRI", (source.path() / "images" / "red.png").wstring(), {}), S_OK);
    ASSERT_EQ(b->SetMaterialType(0, MATERIAL_TEXTURE, {1, 1, 1, 1}, L"media\\Basic\\red.ZRI", 0), S_OK);
    ASSERT_NE(b->core()->Material(0)->texture(), nullptr);
    effect->AddLight(nullptr)->SetLightType(LIGHT_POINT);
  }

  void ExpectScene(CEffectInf* loaded) {
    ASSERT_EQ(loaded->GetNumObject(), 4);
    ASSERT_EQ(loaded->GetChileNum(), 1);
    CObjectInf* root = loaded->GetChild(0);
    EXPECT_STREQ(root->GetObjectName(), L"group");
    ASSERT_EQ(root->GetChileNum(), 2u);
    CObjectInf* b = root->GetChild(1);
    EXPECT_STREQ(b->GetObjectName(), L"second");
    ASSERT_EQ(b->GetChileNum(), 1u);
    EXPECT_STREQ(b->GetChild(0)->GetObjectName(), L"leaf");
    _D3DVECTOR p{};
    b->GetPosition(p, 50);
    EXPECT_FLOAT_EQ(p.y, 2);
    root->GetPosition(p, 0);
    EXPECT_FLOAT_EQ(p.z, 3);
    EXPECT_EQ(b->GetMaterialType(0), MATERIAL_TEXTURE);
    EXPECT_NE(b->core()->Material(0)->texture(), nullptr);  // the picture, from disk or packed
    EXPECT_EQ(loaded->GetLightNum(), 1u);
    // Both mesh objects share the one mesh of their file.
    EXPECT_EQ(root->GetChild(0)->core()->mesh(), b->core()->mesh());
  }

  CEffectInf* LoadFrom(const std::wstring& library, const wchar_t* path) {
    ApplicationFolderScope scope(library);
    if (engine->LoadEffect(path) != S_OK) return nullptr;
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    return engine->GetEffect();
  }

  TempDir source;
  TempDir elsewhere;
  ApplicationFolderScope folder{source.wide()};
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

TEST_F(EffectFileObjects, HierarchyMaterialsAndMeshesRoundTrip) {
  BuildScene();
  ASSERT_EQ(engine->SaveEffect(L"scene", 0), S_OK);
  CEffectInf* loaded = LoadFrom(source.wide(), L"scene.MIRQ");
  ASSERT_NE(loaded, nullptr);
  ExpectScene(loaded);
}

TEST_F(EffectFileObjects, PackedEffectLoadsWhereNoneOfItsFilesExist) {
  BuildScene();
  ASSERT_EQ(engine->SaveEffect(L"packed", 1), S_OK);
  std::filesystem::copy_file(source.path() / "packed.MIRQ", elsewhere.path() / "packed.MIRQ");
  std::filesystem::remove_all(source.path() / "object");
  std::filesystem::remove_all(source.path() / "images");
  engine->NewProject();  // nothing of the source effect stays in the mesh cache
  ASSERT_EQ(mirq::EngineCore().meshes().size(), 0u);
  CEffectInf* loaded = LoadFrom(elsewhere.wide(), L"packed.MIRQ");
  ASSERT_NE(loaded, nullptr);
  ExpectScene(loaded);
  // Both mesh objects hold the one copy of their packed file, and a packed save writes it again.
  const CObjectCore* a = loaded->GetChild(0)->GetChild(0)->core();
  const CObjectCore* b = loaded->GetChild(0)->GetChild(1)->core();
  ASSERT_NE(a->embeddedBytes, nullptr);
  EXPECT_EQ(a->embeddedBytes, b->embeddedBytes);
  ASSERT_EQ(engine->SaveEffect(L"repacked", 1), S_OK);
  engine->NewProject();
  CEffectInf* reloaded = LoadFrom(source.wide(), L"repacked.MIRQ");
  ASSERT_NE(reloaded, nullptr);
  ExpectScene(reloaded);
}

TEST_F(EffectFileObjects, ObjectsOfOneFileShareOnePackedCopy) {
  BuildScene();
  CEffectCore* core = mirq::EngineCore().CurrentEffect();
  ASSERT_EQ(engine->SaveEffect(L"packed", 1), S_OK);
  const auto& objects = core->objects();
  EXPECT_EQ(objects[0]->mediaIndex, -1);  // empty objects pack nothing
  EXPECT_GE(objects[1]->mediaIndex, 0);
  EXPECT_EQ(objects[1]->mediaIndex, objects[2]->mediaIndex);
  // The file is larger than the unpacked one by the object file and the picture, once each.
  ASSERT_EQ(engine->SaveEffect(L"plain", 0), S_OK);
  auto packed = std::filesystem::file_size(source.path() / "packed.MIRQ");
  auto plain = std::filesystem::file_size(source.path() / "plain.MIRQ");
  auto objectFile = mirq::test::ObjectFile(u"{TRI-1}", mirq::test::Triangle()).size();
  EXPECT_GE(packed - plain, objectFile + Picture().size());
  EXPECT_LT(packed - plain, 2 * objectFile + Picture().size());
}

// Library files name their pictures relative to the application folder, whatever the process's
// working folder is.
TEST_F(EffectFileObjects, PackingFindsRelativePicturesFromAnyWorkingFolder) {
  BuildScene();
  CObjectInf* textured = effect->GetChild(0)->GetChild(1);
  ASSERT_EQ(mirq::WriteMediaFile(L"media\\Basic\\relative.ZRI", L"images\\red.png", {}), S_OK);
  ASSERT_EQ(textured->SetMaterialType(0, MATERIAL_TEXTURE, {1, 1, 1, 1}, L"media\\Basic\\relative.ZRI", 0), S_OK);
  const std::filesystem::path working = std::filesystem::current_path();
  std::filesystem::current_path(elsewhere.path());
  const long saved = engine->SaveEffect(L"packed", 1);
  std::filesystem::current_path(working);
  ASSERT_EQ(saved, S_OK);
  std::filesystem::remove_all(source.path() / "images");
  CEffectInf* loaded = LoadFrom(source.wide(), L"packed.MIRQ");
  ASSERT_NE(loaded, nullptr);
  EXPECT_NE(loaded->GetChild(0)->GetChild(1)->core()->Material(0)->texture(), nullptr);
}

TEST_F(EffectFileObjects, FailedPackLeavesThePreviousFile) {
  BuildScene();
  ASSERT_EQ(engine->SaveEffect(L"keep", 1), S_OK);
  auto before = ReadAll(source.path() / "keep.MIRQ");
  std::filesystem::remove(source.path() / "images" / "red.png");
  MessageRecorder messages;
  EXPECT_EQ(engine->SaveEffect(L"keep", 1), E_FAIL);
  EXPECT_EQ(ReadAll(source.path() / "keep.MIRQ"), before);
  EXPECT_EQ(messages.messages(), (std::vector<std::wstring>{L"Save failed|cannot pack images\\red.png: No such file or directory",
                                                             L"ZREffectEditor|Save err"}));
}

TEST_F(EffectFileObjects, APackedSaveFollowsNoLinkOutOfTheLibrary) {
  BuildScene();
  TempDir outside;
  for (const char* file : {"images/red.png", "object/Basic/tri.ZRO"}) {
    const std::filesystem::path inside = source.path() / file, moved = outside.path() / inside.filename();
    std::filesystem::rename(inside, moved);
    std::filesystem::create_symlink(moved, inside);
    MessageRecorder messages;
    EXPECT_EQ(engine->SaveEffect(L"linked", 1), E_FAIL) << file;
    std::wstring named(file, file + std::strlen(file));
    std::replace(named.begin(), named.end(), L'/', L'\\');
    EXPECT_EQ(messages.messages(), (std::vector<std::wstring>{L"Save failed|cannot pack " + named +
                                                                   L": it leads out of the library",
                                                               L"ZREffectEditor|Save err"}));
    std::filesystem::remove(inside);
    std::filesystem::rename(moved, inside);
  }
  EXPECT_FALSE(std::filesystem::exists(source.path() / "linked.MIRQ"));
  EXPECT_EQ(engine->SaveEffect(L"linked", 1), S_OK);
}

TEST_F(EffectFileObjects, ObjectPathsInTheFileAreLookedUpInTheLibrary) {
  TempDir outside;
  outside.write("Evil.ZRO", mirq::test::ObjectFile(u"{OUTSIDE}", mirq::test::Triangle()));
  source.write("Evil.ZRO", mirq::test::ObjectFile(u"{INSIDE}", mirq::test::Triangle()));
  const std::wstring climbing = L"..\\" + outside.path().filename().wstring() + L"\\Evil.ZRO";
  for (const std::wstring& stored : {climbing, (outside.path() / "Evil.ZRO").wstring()}) {
    wchar_t path[] = L"object\\Basic\\tri.ZRO";
    CObjectInf* object = effect->CreateObject(path, nullptr);
    ASSERT_NE(object, nullptr);
    object->core()->setSourcePath(stored.c_str());
    ASSERT_EQ(engine->SaveEffect(L"climb", 0), S_OK);
    engine->NewProject();
    CEffectInf* loaded = LoadFrom(source.wide(), L"climb.MIRQ");
    ASSERT_NE(loaded, nullptr) << stored;
    ASSERT_EQ(loaded->GetChileNum(), 1) << stored;
    EXPECT_STREQ(loaded->GetChild(0)->core()->sourcePath(), L"Evil.ZRO");
    EXPECT_STREQ(loaded->GetChild(0)->core()->mesh()->storedName, L"{INSIDE}");
    engine->NewProject();
    effect = engine->GetEffect();
  }
}

TEST_F(EffectFileObjects, PackingCopiesOnlyFilesThatArePictures) {
  const std::string secret = "not a picture but a secret";
  const std::filesystem::path file = elsewhere.write("secret.png", std::vector<uint8_t>(secret.begin(), secret.end()));
  wchar_t path[] = L"object\\Basic\\tri.ZRO";
  CObjectInf* object = effect->CreateObject(path, nullptr);
  ASSERT_NE(object, nullptr);
  ASSERT_EQ(object->SetMaterialType(0, MATERIAL_TEXTURE, {1, 1, 1, 1}, L"", 0), S_OK);
  CMaterialCore* material = object->core()->Material(0);
  ASSERT_EQ(material->inf()->SetTexPathName(file.wstring().c_str()), S_OK);
  EXPECT_EQ(material->texture(), nullptr);  // loads quietly, without a picture
  MessageRecorder messages;
  EXPECT_EQ(engine->SaveEffect(L"packed", 1), E_FAIL);
  EXPECT_FALSE(std::filesystem::exists(source.path() / "packed.MIRQ"));
  EXPECT_EQ(engine->SaveEffect(L"plain", 0), S_OK);
}

TEST_F(EffectFileObjects, EveryTruncationLoadsCleanly) {
  BuildScene();
  ASSERT_EQ(engine->SaveEffect(L"whole", 1), S_OK);
  std::vector<uint8_t> whole = ReadAll(source.path() / "whole.MIRQ");
  MessageRecorder messages;
  int loaded = 0;
  // Every length of the records part, and a sample of the preview's.
  for (size_t length = 0; length < whole.size(); length += length < 200 || length > whole.size() - 3000 ? 1 : 97) {
    elsewhere.write("cut.MIRQ", std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(length)));
    ApplicationFolderScope scope(elsewhere.wide());
    if (engine->LoadEffect(L"cut.MIRQ") == S_OK) ++loaded;
    engine->ShutdownEffect();
    engine->NewProject();
  }
  EXPECT_EQ(loaded, 0);  // a file cut short never passes for a whole effect
}

TEST(EffectHierarchyLinking, BadIndicesAndCyclesLeaveObjectsRoots) {
  CEffectCore effect;
  for (int i = 0; i < 5; ++i) effect.CreateObject(nullptr, nullptr);
  auto& objects = effect.objects();
  struct Link {
    int parent;
    std::vector<int> children;
  };
  // 0 -> 1 -> 0 is a cycle; 2 names itself; 3 names a parent past the end; 4 is 0's child but
  // listed by 2.
  const Link links[] = {{1, {1}}, {0, {0}}, {2, {4, 9}}, {7, {}}, {0, {}}};
  for (size_t i = 0; i < 5; ++i) {
    objects[i]->parentIndex = links[i].parent;
    objects[i]->childIndices = links[i].children;
  }
  effect.LinkHierarchy();
  // Every object is reachable from a root, once.
  std::vector<CObjectCore*> seen;
  std::vector<CObjectCore*> pending(effect.roots().begin(), effect.roots().end());
  while (!pending.empty() && seen.size() < 10) {
    CObjectCore* o = pending.back();
    pending.pop_back();
    seen.push_back(o);
    pending.insert(pending.end(), o->children.begin(), o->children.end());
  }
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(objects[2]->parent, nullptr);
  EXPECT_EQ(objects[3]->parent, nullptr);
  EXPECT_EQ(objects[3]->parentIndex, -1);
  EXPECT_TRUE(objects[2]->children.empty());
}

}  // namespace
