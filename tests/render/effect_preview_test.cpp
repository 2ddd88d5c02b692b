// The preview stored in effect files: fifteen 60 x 60 frames sharing one palette.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "mirq/mirq.h"
#include "render/effect_preview.h"
#include "support/test_support.h"

namespace {

struct GifMemory {
  const uint8_t* data;
  size_t size;
  size_t offset = 0;
};

int ReadGif(GifFileType* gif, GifByteType* out, int length) {
  auto* memory = static_cast<GifMemory*>(gif->UserData);
  size_t n = std::min(static_cast<size_t>(length), memory->size - memory->offset);
  std::memcpy(out, memory->data + memory->offset, n);
  memory->offset += n;
  return static_cast<int>(n);
}

TEST(EffectPreview, ProgressValuesTurnAroundTheEffect) {
  // Taken as they are: rounding them down to whole percents showed 99 for 99.9992.
  const float expected[] = {35.714f, 42.8568f, 49.9996f, 57.1424f, 64.2852f, 71.428f, 78.5708f, 85.7136f,
                            92.8564f, 99.9992f, 7.142f, 14.2848f, 21.4276f, 28.5704f, 35.7132f};
  for (int i = 0; i < mirq::kPreviewFrames; ++i) EXPECT_NEAR(mirq::PreviewProgress(i), expected[i], 1e-4f) << i;
}

TEST(EffectPreview, SavedEffectsCarryFifteenFramesWithOneGlobalPalette) {
  mirq::test::TempDir dir;
  mirq::test::ApplicationFolderScope folder(dir.wide());
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 64);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  ASSERT_EQ(engine->SaveEffect(L"preview", 0), S_OK);
  void* picture = nullptr;
  int length = 0;
  ASSERT_EQ(engine->LoadPicture(L"preview.MIRQ", &picture, length), S_OK);
  std::unique_ptr<uint8_t[]> bytes(static_cast<uint8_t*>(picture));
  ASSERT_GT(length, 6);
  EXPECT_EQ(std::memcmp(bytes.get(), "GIF89a", 6), 0);

  GifMemory memory{bytes.get(), static_cast<size_t>(length)};
  int error = 0;
  GifFileType* gif = DGifOpen(&memory, ReadGif, &error);
  ASSERT_NE(gif, nullptr);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->ImageCount, 15);
  EXPECT_EQ(gif->SWidth, 60);
  EXPECT_EQ(gif->SHeight, 60);
  EXPECT_NE(gif->SColorMap, nullptr);
  for (int i = 0; i < gif->ImageCount; ++i) EXPECT_EQ(gif->SavedImages[i].ImageDesc.ColorMap, nullptr) << i;
  DGifCloseFile(gif, &error);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

}  // namespace
