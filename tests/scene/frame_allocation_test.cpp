// Frames once warm: the engine writes constants, runs filter chains and draws, and allocates
// nothing.
#include <gtest/gtest.h>

#include "gfx/image_codec.h"
#include "support/allocation_counter.h"
#include "mirq/mirq.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace {

using namespace mirq::test;

TEST(FrameAllocations, HundredFramesAfterTheFirstAllocateNothing) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("tri.ZRO", ObjectFile(u"{TRI}", Triangle(0, 0, 3)));
  CMirqInf* engine = getMirq();
  engine->SetPixel(32, 32);
  ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  CEffectInf* effect = engine->GetEffect();
  wchar_t path[] = L"tri.ZRO";
  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  CObjectInf* mesh = effect->CreateObject(path, group);
  ASSERT_NE(mesh, nullptr);
  mesh->CreatePathFrame(0);
  mesh->SetMove({1, 0, 0}, 100);
  mesh->SetPickOn(true);
  // A picture drawn through both filters, the transit's map loaded at the first frame.
  dir.write("map.png", mirq::gfx::EncodePng({2, 1, {0, 0, 0, 255, 255, 255, 255, 255}}));
  dir.write("picture.png", mirq::gfx::EncodePng({1, 1, {255, 0, 0, 255}}));
  CObjectInf* filtered = effect->CreateObject(path, nullptr);
  ASSERT_NE(filtered, nullptr);
  CMediaInf* media = filtered->GetMaterial(0)->GetMedia();
  ASSERT_EQ(media->SetTexPath(L"picture.png"), S_OK);
  ASSERT_EQ(media->AddFilterFx(FX_GREY_SHADE), S_OK);
  ASSERT_EQ(media->AddFilterFx(FX_GREY_TRANSIT), S_OK);
  static_cast<CGreyTransitShapeFxInf*>(media->GetFilterFxInf(1))->setGreyTransitTexPath(L"map.png");
  effect->AddLight(nullptr)->SetLightType(LIGHT_POINT);
  effect->AddLight(nullptr)->SetLightType(LIGHT_SPOT);
  // One warm-up frame per view: programs link and buffers grow on first use.
  for (int view = 0; view < 4; ++view) ASSERT_EQ(engine->Render(view, 0, 0), S_OK);
  long before = AllocationCount();
  for (int frame = 1; frame <= 100; ++frame) ASSERT_EQ(engine->Render(frame % 4, frame, 0), S_OK);
  EXPECT_EQ(AllocationCount() - before, 0);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

}  // namespace
