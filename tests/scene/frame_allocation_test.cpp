// Frames once warm: the engine writes constants and draws, and allocates nothing.
#include <gtest/gtest.h>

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
