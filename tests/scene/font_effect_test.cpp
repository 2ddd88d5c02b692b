// The font effect of font objects: what it drives and when, its tracks, and the rules of its
// attachment.
#include <gmock/gmock.h>

#include <algorithm>

#include "fx/font_shape_fx.h"
#include "mirq/CFontShapeFxInf.h"
#include "object_fixture.h"
#include "platform/text.h"

namespace mirq::test {
namespace {

class FontEffect : public ObjectTest {
 protected:
  void SetUp() override {
    ObjectTest::SetUp();
    font = effect->CreateFontObject(L"Hb", L"Arial", false, FONT_QUAL_LOW, nullptr, nullptr);
    ASSERT_NE(font, nullptr);
    ASSERT_EQ(font->GetShapeFxNum(), 1);
    fx = static_cast<CFontShapeFxInf*>(font->GetShapeFxInf(0));
    ASSERT_NE(fx, nullptr);
  }
  CObjectCore& core() { return Core(font); }
  // The deepest front-cap vertex that the frame at progress draws.
  float FrontDepth(float progress) {
    core().RefreshVertices(progress);
    float depth = 0;
    for (const MeshVertex& v : core().StoredParts()[3].plain) depth = std::max(depth, v.z);
    return depth;
  }

  CObjectInf* font = nullptr;
  CFontShapeFxInf* fx = nullptr;
};

TEST_F(FontEffect, FontObjectsCarryOneThatCannotBeRemoved) {
  EXPECT_EQ(fx->GetType(), FX_FONT);
  EXPECT_EQ(font->DeleteShapeFx(FX_FONT), E_FAIL);
  EXPECT_EQ(font->AddShapeFx(FX_FONT), E_FAIL);
  EXPECT_EQ(font->GetShapeFxNum(), 1);
  // Never linked: the program is the one of an object without effects.
  CObjectInf* text = effect->Create3DFontObject(L"Hb", L"Arial", false, FONT_QUAL_LOW, nullptr, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetShapeFxNum(), 0);
  EXPECT_EQ(Core(text).program(), core().program());
  ASSERT_EQ(text->AddShapeFx(FX_FONT), S_OK);
  EXPECT_EQ(text->GetShapeFxInf(0)->GetType(), FX_FONT);
  EXPECT_EQ(Core(text).program(), core().program());
  // A mesh object may carry one too; it refuses the shape, and nothing else happens.
  CObjectInf* box = Create(Library("box.ZRO", ObjectFile(u"box", Triangle())));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->AddShapeFx(FX_FONT), S_OK);
  static_cast<CFontShapeFxInf*>(box->GetShapeFxInf(0))->CreateExtFrame(50);
  EXPECT_EQ(Core(box).RefreshVertices(0.5f), S_OK);
}

// Each track's static value set to given and read back.
float Stored(CFontShapeFxInf& fx, char track, float given) {
  float value = 0;
  switch (track) {
    case 'd':
      EXPECT_EQ(fx.SetDev(given, 0), S_OK);
      fx.GetDev(value, 0);
      break;
    case 'e':
      EXPECT_EQ(fx.SetExt(given, 0), S_OK);
      fx.GetExt(value, 0);
      break;
    default:
      EXPECT_EQ(fx.SetOut(given, 0), S_OK);
      fx.GetOut(value, 0);
      break;
  }
  return value;
}

TEST_F(FontEffect, TracksAreClampedAsTheirValuesAllow) {
  const struct {
    char track;  // d, e or o
    float given, stored;
  } cases[] = {{'d', 0.2f, 0.149f}, {'d', -1, -0.0049f}, {'o', 150, 100}, {'o', -3, 0}, {'e', 7, 7}, {'e', -7, -7}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Stored(*fx, c.track, c.given), c.stored) << c.track << " " << c.given;
}

TEST_F(FontEffect, PushesTheValuesOnceAfterCreationAndAfterEachSet) {
  // Creation pushed 0, 0, 0; the next refreshes leave what the host sets itself alone.
  ASSERT_EQ(font->SetFontObject(0, 0, 0.3f), S_OK);
  core().RefreshVertices(0.5f);
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0.3f);
  // A Set marks the effect changed: the next refresh pushes the tracks, and then no more.
  ASSERT_EQ(fx->SetOut(0.1f, 0), S_OK);
  EXPECT_TRUE(static_cast<CFontShapeFxCore*>(core().ShapeFx(0))->changed());
  core().RefreshVertices(0.5f);
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0.1f);
  EXPECT_FLOAT_EQ(FrontDepth(0.5f), 0.1001f);
  EXPECT_EQ(core().text.fontFlag, 0);
  ASSERT_EQ(font->SetFontObject(0, 0, 0.2f), S_OK);
  core().RefreshVertices(0.5f);
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0.2f);
}

TEST_F(FontEffect, AKeyedTrackRebuildsTheTextOnceAndThenDrivesEveryFrame) {
  ASSERT_EQ(fx->CreateExtFrame(50), S_OK);
  std::vector<int> keys;
  fx->CheckUpExtFrame(keys);
  EXPECT_THAT(keys, testing::ElementsAre(0, 50, 100));
  ASSERT_EQ(fx->CreateOutFrame(50), S_OK);
  ASSERT_EQ(fx->SetOut(0.4f, 100), S_OK);
  // The text changed without a rebuild; the rebuild when the animation starts shows it.
  core().text.text.assign(L"Hbx");
  const size_t before = core().StoredParts()[3].plain.size();
  core().RefreshVertices(0);
  EXPECT_EQ(core().text.fontFlag, 1);
  EXPECT_GT(core().StoredParts()[3].plain.size(), before);
  // From then on every frame follows the tracks; the stored shape stays as it was.
  EXPECT_FLOAT_EQ(FrontDepth(1), 0.4001f);
  EXPECT_FLOAT_EQ(FrontDepth(0.75f), 0.2001f);
  EXPECT_FLOAT_EQ(FrontDepth(0), 0.0001f);
  EXPECT_FLOAT_EQ(font->GetFontOut(), 0);
  // Bounds and picking read the same shape.
  FrontDepth(1);
  EXPECT_FLOAT_EQ(core().boundsMaximum().z, 0.4001f);
}

TEST_F(FontEffect, TheLastTrackTurningStaticPushesItsValuesOnceMore) {
  ASSERT_EQ(fx->CreateOutFrame(50), S_OK);
  ASSERT_EQ(fx->SetOut(0.4f, 100), S_OK);
  core().RefreshVertices(0);
  ASSERT_EQ(core().text.fontFlag, 1);
  ASSERT_EQ(fx->DeleteAllOutFrame(), S_OK);
  ASSERT_EQ(fx->SetExt(0.05f, 0), S_OK);
  core().RefreshVertices(0.9f);
  EXPECT_EQ(core().text.fontFlag, 0);
  EXPECT_FLOAT_EQ(font->GetFontExt(), 0.05f);
  float out = -1;
  fx->GetOut(out, 90);
  EXPECT_FLOAT_EQ(font->GetFontOut(), out);
  EXPECT_FLOAT_EQ(FrontDepth(0.9f), out + 0.0001f);
}

TEST_F(FontEffect, CopiesAndRecordsKeepTheTracks) {
  ASSERT_EQ(fx->CreateDevFrame(30), S_OK);
  ASSERT_EQ(fx->SetDev(0.05f, 30), S_OK);
  CObjectInf* copy = effect->CopyObject(font);
  ASSERT_NE(copy, nullptr);
  auto* copied = static_cast<CFontShapeFxInf*>(copy->GetShapeFxInf(0));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, fx);
  float dev = 0;
  copied->GetDev(dev, 30);
  EXPECT_FLOAT_EQ(dev, 0.05f);
  // The copy of an effect that has a value to push pushes it too (the copied object's first
  // refresh has done so already).
  const auto& source = static_cast<const CFontShapeFxCore&>(*core().ShapeFx(0));
  ASSERT_TRUE(source.changed());
  EXPECT_TRUE(static_cast<const CFontShapeFxCore&>(*source.Clone()).changed());

  // Through an effect file: the text, its four parts and its effect come back.
  ASSERT_EQ(getMirq()->SaveEffect(L"titles", 0), S_OK);
  ASSERT_EQ(getMirq()->LoadEffect(L"titles.MIRQ"), S_OK);
  ASSERT_EQ(getMirq()->SetRenderEffect(getMirq()->GetEffectNums() - 1), S_OK);
  int fonts = 0;
  for (const auto& loaded : EngineCore().CurrentEffect()->objects()) {
    CObjectInf* object = loaded->inf();
    if (object->GetShapeFxNum() != 1) continue;
    ++fonts;
    EXPECT_EQ(object->GetNumMaterial(), 4);
    EXPECT_STREQ(object->core()->text.text.c_str(), L"Hb");
    auto* read = static_cast<CFontShapeFxInf*>(object->GetShapeFxInf(0));
    ASSERT_NE(read, nullptr);
    read->GetDev(dev, 30);
    EXPECT_FLOAT_EQ(dev, 0.05f);
  }
  EXPECT_EQ(fonts, 2);
}

}  // namespace
}  // namespace mirq::test
