// A title as the effect camera draws it: its letters apart, where its box projects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "api/engine_instance.h"
#include "mirq/mirq.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace {

using namespace mirq::test;

constexpr unsigned kWidth = 160, kHeight = 60;

class TextImage : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
};

struct Rect {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  void Add(float x, float y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

// The pixels the object's box covers, from the matrices of the frame just drawn.
Rect ProjectedBox(const CObjectCore& object) {
  const D3DXMATRIX m = object.WorldMatrix() * object.viewProjection;
  const D3DXVECTOR3 lo = object.boundsMinimum(), hi = object.boundsMaximum();
  Rect r;
  for (int corner = 0; corner < 8; ++corner) {
    const D3DXVECTOR3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
    D3DXVECTOR3 ndc;
    D3DXVec3TransformCoord(&ndc, &p, &m);
    r.Add((ndc.x + 1) / 2 * kWidth, (1 - ndc.y) / 2 * kHeight);
  }
  return r;
}

TEST_F(TextImage, TestShowsFourSeparateLettersInsideItsProjectedBox) {
  CEffectInf* effect = engine->GetEffect();
  CObjectInf* title = effect->Create3DFontObject(L"TEST", L"Arial", false, FONT_QUAL_MEDIUM, nullptr, nullptr);
  ASSERT_NE(title, nullptr);
  ASSERT_EQ(title->SetMove({0, 0, 3}, 0), S_OK);
  effect->SetLightState(0);
  ASSERT_EQ(engine->Render(0, 50, 0), S_OK);
  std::vector<uint8_t> frame(kWidth * kHeight * 4);
  ASSERT_EQ(engine->ReadFrame(frame.data(), kWidth * 4), S_OK);

  // Lit: more than half-way from the background in the corner to white. Multisampled edges
  // blend with the background, and the one pixel between two letters may be partly covered.
  auto lit = [&](unsigned x, unsigned y) {
    const uint8_t* p = &frame[(y * kWidth + x) * 4];
    for (int c = 0; c < 3; ++c)
      if (std::abs(p[c] - frame[static_cast<size_t>(c)]) > 128) return true;
    return false;
  };
  Rect seen;
  std::vector<bool> column(kWidth, false);
  for (unsigned y = 0; y < kHeight; ++y)
    for (unsigned x = 0; x < kWidth; ++x)
      if (lit(x, y)) {
        seen.Add(static_cast<float>(x), static_cast<float>(y));
        column[x] = true;
      }
  int letters = 0;
  for (unsigned x = 0; x < kWidth; ++x)
    if (column[x] && (x == 0 || !column[x - 1])) ++letters;
  EXPECT_EQ(letters, 4);

  const Rect box = ProjectedBox(*title->core());
  ASSERT_GT(box.right - box.left, 40);  // big enough for the letters to be told apart
  EXPECT_NEAR(seen.left, box.left, 2);
  EXPECT_NEAR(seen.right + 1, box.right, 2);
  EXPECT_NEAR(seen.top, box.top, 2);
  EXPECT_NEAR(seen.bottom + 1, box.bottom, 2);
}

}  // namespace
