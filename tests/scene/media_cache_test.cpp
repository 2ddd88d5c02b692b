#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "gfx/texture.h"
#include "material_fixture.h"
#include "mirq/CMediaInf.h"
#include "scene/animation_cache.h"
#include "scene/material_core.h"
#include "scene/scene_context.h"
#include "scene/texture_image.h"

namespace mirq {
namespace {

using test::MaterialTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(MaterialTest, FrameListingKeepsLowerCasePictureFilesInNameOrder) {
  for (const char* name : {"b.png", "a.PNG", "c.txt", "e.jpg", "f.tga", "g.bmp", "noext", "h.jpeg"})
    dir_.write(std::string("seq/") + name, {1});
  std::filesystem::create_directories(dir_.path() / "seq/d.png");
  std::vector<std::wstring> files{L"kept"};
  EXPECT_EQ(FindTextureFiles(L"seq", files), 0);
  EXPECT_THAT(files, ElementsAre(L"kept", L"seq\\b.png", L"seq\\e.jpg", L"seq\\f.tga", L"seq\\g.bmp"));
}

TEST_F(MaterialTest, MissingFolderIsReportedAndListsNothing) {
  test::MessageRecorder messages;
  std::vector<std::wstring> files;
  EXPECT_EQ(FindTextureFiles(L"nowhere", files), 0);
  EXPECT_THAT(files, IsEmpty());
  EXPECT_THAT(messages.messages(), ElementsAre(L"目录查找错误|nowhere"));

  // An animation of such a folder has no frames.
  CMaterialCore material(nullptr);
  material.SetAnimTex(L"nowhere");
  EXPECT_EQ(material.animation()->frameCount, 0);
  EXPECT_EQ(material.GetAnimationFrame(1), nullptr);
}

TEST_F(MaterialTest, LoadTextureImageReportsTexOnFailure) {
  test::MessageRecorder messages;
  std::unique_ptr<gfx::Texture> texture;
  EXPECT_EQ(LoadTextureImage(Picture("images/ok.png", 3, 2), texture), 0);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->height(), 2);
  const uint8_t junk[] = {1, 2, 3};
  EXPECT_EQ(LoadTextureImage(junk, sizeof junk, texture), E_FAIL);
  EXPECT_EQ(texture, nullptr);
  EXPECT_EQ(LoadTextureImage(L"images\\missing.png", texture), E_FAIL);
  EXPECT_THAT(messages.messages(), ElementsAre(L"|tex", L"|tex"));
}

AnimationCache& Cache() { return SceneContext::Detached().animations(); }

TEST_F(MaterialTest, MaterialsOfOneFolderShareOneEntryUntilTheLastRelease) {
  const std::wstring folder = Frames("anim", 3);
  const size_t entries = Cache().size();
  auto a = std::make_unique<CMaterialCore>(nullptr);
  auto b = std::make_unique<CMaterialCore>(nullptr);
  a->SetAnimTex(folder.c_str());
  b->SetAnimTex(folder.c_str());
  ASSERT_NE(a->animation(), nullptr);
  EXPECT_EQ(a->animation(), b->animation());
  EXPECT_EQ(a->animation()->references, 2);
  EXPECT_EQ(a->animation()->frameCount, 3);
  EXPECT_EQ(Cache().size(), entries + 1);
  EXPECT_STREQ(a->media()->GetAnimTex(), folder.c_str());

  // Setting the same folder again takes no second reference.
  a->SetAnimTex(folder.c_str());
  EXPECT_EQ(a->animation()->references, 2);

  const AnimationEntry* shared = b->animation();
  a.reset();
  EXPECT_EQ(shared->references, 1);
  EXPECT_NE(shared->frames[0], nullptr);
  b.reset();
  EXPECT_EQ(Cache().size(), entries);
  EXPECT_EQ(Cache().ReleaseAnimation(shared), E_FAIL);
}

TEST_F(MaterialTest, AnimationFrameFollowsTheProgressTrack) {
  CMaterialCore material(nullptr);
  EXPECT_EQ(material.GetAnimationFrame(0.5f), nullptr);
  material.SetAnimTex(Frames("anim", 5).c_str());
  CMediaInf& media = *material.media();
  media.CreateTexAnimProFrame(50);
  media.SetTexAnimProFrame(0, 0);
  media.SetTexAnimProFrame(50, 50);
  media.SetTexAnimProFrame(100, 100);
  // Frame i of the fixture is i + 1 pixels wide.
  auto frameAt = [&](float progress) {
    const gfx::Texture* frame = material.GetAnimationFrame(progress);
    return frame ? frame->width() - 1 : -1;
  };
  EXPECT_EQ(frameAt(0), 0);
  EXPECT_EQ(frameAt(0.5f), 2);
  EXPECT_EQ(frameAt(0.7f), 2);  // 70 percent of 4 is 2.8: truncated
  EXPECT_EQ(frameAt(1), 4);
}

TEST_F(MaterialTest, EmbeddedAnimationsNeedASequenceEntry) {
  AnimationEntry* entry = nullptr;
  const std::vector<uint8_t> sequence = test::Bytes().i32(0).data();
  EXPECT_EQ(Cache().AcquireEmbeddedAnimation(L"x", {EMBED_PICTURE, 0, 4}, sequence, &entry), E_FAIL);
  EXPECT_EQ(entry, nullptr);
  const std::vector<uint8_t> cut = test::Bytes().i32(1).i32(50).raw({1, 2}).data();
  EXPECT_EQ(Cache().AcquireEmbeddedAnimation(L"x", {EMBED_SEQUENCE, 0, 14}, cut, &entry), E_FAIL);
  ASSERT_EQ(Cache().AcquireEmbeddedAnimation(L"x", {EMBED_SEQUENCE, 0, 4}, sequence, &entry), 0);
  EXPECT_EQ(entry->frameCount, 0);
  EXPECT_EQ(Cache().ReleaseAnimation(entry), 0);
}

TEST_F(MaterialTest, DeviceResetReleasesAndRestoresEveryFrame) {
  CMaterialCore folder(nullptr);
  folder.SetAnimTex(Frames("anim", 2).c_str());
  folder.animationProgress.SetValue(100, 0);  // the last frame
  const std::vector<uint8_t> frame = test::PngBytes(3, 3, 0xFFFFFFFF);
  const std::vector<uint8_t> sequence =
      test::Bytes().i32(1).u32(static_cast<uint32_t>(frame.size())).raw(frame).data();
  AnimationEntry* embedded = nullptr;
  ASSERT_EQ(Cache().AcquireEmbeddedAnimation(L"gone", {EMBED_SEQUENCE, 0, 0}, sequence, &embedded), 0);

  Cache().OnLostDevice();
  EXPECT_EQ(folder.GetAnimationFrame(0), nullptr);
  EXPECT_EQ(embedded->frames[0], nullptr);
  Cache().OnResetDevice();
  ASSERT_NE(folder.GetAnimationFrame(1), nullptr);
  EXPECT_EQ(folder.GetAnimationFrame(1)->width(), 2);
  ASSERT_NE(embedded->frames[0], nullptr);
  EXPECT_EQ(embedded->frames[0]->width(), 3);
  EXPECT_EQ(Cache().ReleaseAnimation(embedded), 0);
}

}  // namespace
}  // namespace mirq
