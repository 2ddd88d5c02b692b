// Picking through the exported Choose: a ray through what each view draws, the nearest hit
// selected and its tree item returned.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "mirq/CPeelShapeFxInf.h"
#include "mirq/CRippleShapeFxInf.h"
#include "mirq/mirq.h"
#include "render/view_projection.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace mirq {
namespace {

// Distinct tree items; the engine only stores and returns them.
_TREEITEM* Item(int n) { return reinterpret_cast<_TREEITEM*>(static_cast<uintptr_t>(0x1000 + n)); }

class Picking : public ::testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(80, 60);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    std::filesystem::create_directories(dir.path() / "object" / "Basic");
    ASSERT_EQ(engine->MakeObjectFile(L"plane", 1, 1, 2, 2, 0, nullptr, L"object\\Basic\\plane.ZRO"), S_OK);
    effect = engine->GetEffect();
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  CObjectInf* Plane(int item, _D3DVECTOR at) {
    wchar_t path[] = L"object\\Basic\\plane.ZRO";
    CObjectInf* object = effect->CreateObject(path, nullptr);
    EXPECT_NE(object, nullptr);
    object->SetMove(at, 0);
    object->SetItem(Item(item));
    return object;
  }

  // Where a world point shows in a view at progress 0, as fractions of the client area.
  D3DXVECTOR2 ClickAt(D3DXVECTOR3 world, int view) {
    CMirqCore& core = EngineCore();
    CEffectCore& current = *core.CurrentEffect();
    current.Evaluate(0);
    if (CCameraCore* camera = current.camera()) {
      camera->UpdateMatrices(0);
      camera->UpdateCameraView();
    }
    const float fov = PrepareFrustum(current, nullptr, 0);
    const ViewMatrices m = ViewAndProjection(core, current, view, fov, 80.0f / 60.0f);
    const D3DXMATRIX viewProjection = m.view * m.projection;
    D3DXVECTOR3 clip;
    D3DXVec3TransformCoord(&clip, &world, &viewProjection);
    return {(clip.x + 1) / 2, (1 - clip.y) / 2};
  }
  _TREEITEM* Click(D3DXVECTOR3 world, int view) {
    const D3DXVECTOR2 at = ClickAt(world, view);
    return engine->Choose(at.x, at.y, view, 0);
  }
  // The engine draws the frame the user clicks on; its progress is where objects stand.
  void Draw(int view) { ASSERT_EQ(engine->Render(view, 0, 0), S_OK); }

  CEffectCore& Core() { return *EngineCore().CurrentEffect(); }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

TEST_F(Picking, TheNearerOfTwoObjectsIsChosenInTheViewsThatFaceThem) {
  Plane(1, {0, 0, 8});
  Plane(2, {0, 0, 4});
  for (int view : {0, 1}) {  // the side and top views see the planes edge-on
    Draw(view);
    EXPECT_EQ(Click({0.3f, 0.2f, 4}, view), Item(2)) << "view " << view;
    EXPECT_EQ(Core().objects()[1]->selected, 1);
    EXPECT_EQ(Core().objects()[0]->selected, 0);
    EXPECT_EQ(EngineCore().pickedIndex(), 1);
  }
}

TEST_F(Picking, CoincidentObjectsGoToTheFirstFound) {
  Plane(1, {0, 0, 4});
  Plane(2, {0, 0, 4});
  Draw(0);
  EXPECT_EQ(Click({0, 0, 4}, 0), Item(1));
}

TEST_F(Picking, ALightIconBeforeAnObjectWins) {
  Plane(1, {0, 0, 6});
  CLightInf* light = effect->AddLight(nullptr);
  ASSERT_NE(light, nullptr);
  light->SetLightType(LIGHT_POINT);
  light->SetMove({0, 0, 3}, 0);
  light->SetItem(Item(9));
  Draw(0);
  EXPECT_EQ(Click({0.2f, 0, 3}, 0), Item(9));
  EXPECT_EQ(Core().lights()[0]->pick, 1);
  EXPECT_EQ(Core().objects()[0]->selected, 0);
  EXPECT_EQ(EngineCore().pickedIndex(), 0);
  // Beside the icon the object behind it.
  EXPECT_EQ(Click({0.6f, 0.6f, 6}, 0), Item(1));
  EXPECT_EQ(Core().lights()[0]->pick, 0);
}

TEST_F(Picking, TheCameraIsPickedInTheEditorViewsOnly) {
  Core().camera()->inf()->SetItem(Item(7));
  Core().camera()->inf()->SetMove({0, 0, 4}, 0);
  Draw(2);
  D3DXVECTOR3 body(0, 0, -1);  // the middle of the body, in the camera's space
  D3DXVec3TransformCoord(&body, &body, &Core().camera()->WorldMatrix());
  EXPECT_EQ(Click(body, 2), Item(7));
  EXPECT_EQ(Core().camera()->selected, 1);
  EXPECT_EQ(EngineCore().pickedIndex(), -1);
  Draw(0);
  EXPECT_EQ(engine->Choose(0.5f, 0.5f, 0, 0), nullptr);
  EXPECT_EQ(Core().camera()->selected, 0);
}

TEST_F(Picking, AnEmptyObjectIsPickedByItsIcon) {
  CObjectInf* empty = effect->CreateObject(nullptr, nullptr);
  empty->SetMove({1, 0, 4}, 0);
  empty->SetItem(Item(3));
  Draw(1);
  // A corner of the octahedron icon lies on the icon's lines; a point beside it does not.
  EXPECT_EQ(Click({1, 0.4f, 4}, 1), nullptr);
  const auto icon = Core().objects()[0]->WorldMatrix();
  D3DXVECTOR3 tip(0, 0.15f, 0);
  D3DXVec3TransformCoord(&tip, &tip, &icon);
  EXPECT_EQ(Click(tip, 1), Item(3));
}

TEST_F(Picking, EmptySpaceClearsAndBadArgumentsKeepTheSelection) {
  Plane(1, {0, 0, 4});
  Draw(0);
  ASSERT_EQ(Click({0, 0, 4}, 0), Item(1));
  for (auto [x, y, view, progress] : {std::tuple{1.2f, 0.5f, 0, 0}, std::tuple{0.5f, -0.1f, 0, 0},
                                      std::tuple{0.5f, 0.5f, 4, 0}, std::tuple{0.5f, 0.5f, -1, 0},
                                      std::tuple{0.5f, 0.5f, 0, 101}}) {
    EXPECT_EQ(engine->Choose(x, y, view, progress), nullptr);
    EXPECT_EQ(Core().objects()[0]->selected, 1) << x << " " << y << " view " << view;
  }
  EXPECT_EQ(engine->Choose(0.01f, 0.01f, 0, 0), nullptr);
  EXPECT_EQ(Core().objects()[0]->selected, 0);
  EXPECT_EQ(EngineCore().pickedIndex(), -2);
}

// What view 0 shows at progress: for each pixel whether something is drawn there.
std::vector<bool> Coverage(CMirqInf* engine, int progress) {
  std::vector<uint8_t> frame(80 * 60 * 4);
  EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
  engine->ReadFrame(frame.data(), 80 * 4);
  std::vector<bool> drawn(80 * 60);
  for (size_t i = 0; i < drawn.size(); ++i) drawn[i] = frame[i * 4] + frame[i * 4 + 1] + frame[i * 4 + 2] > 60;
  return drawn;
}

// Deformed objects are picked by their working copy: a click hits where the effect draws the
// object and misses where its undeformed mesh would be. The ripple lifts a sheet seen at a
// grazing angle above and below its flat outline; the peel rolls the top half of a sheet
// facing the camera into a tube, nearer the camera, below where that half lay.
TEST_F(Picking, ADeformedObjectIsPickedWhereItIsDrawn) {
  ASSERT_EQ(engine->MakeObjectFile(L"plane", 24, 18, 4, 3, 0, nullptr, L"object\\Basic\\sheet.ZRO"), S_OK);
  struct Case {
    const char* name;
    FX_TYPE type;
    _D3DVECTOR degrees;
    int progress;
  };
  for (const Case& c : {Case{"ripple", FX_RIPPLE, {-75, 0, 0}, 30}, Case{"peel", FX_PEEL, {0, 0, 0}, 50}}) {
    wchar_t path[] = L"object\\Basic\\sheet.ZRO";
    CObjectInf* object = effect->CreateObject(path, nullptr);
    ASSERT_NE(object, nullptr);
    object->SetMove({0, 0, 5}, 0);
    object->SetRotate(c.degrees, 0);
    object->SetLightState(0);
    ASSERT_EQ(object->SetMaterialType(0, MATERIAL_COLOR, {1, 1, 1, 1}, nullptr, 0), S_OK);
    object->GetMaterial(0)->SetRenderFace(RENDER_BOTH);
    object->SetItem(Item(5));
    const std::vector<bool> plain = Coverage(engine, c.progress);
    ASSERT_EQ(object->AddShapeFx(c.type), S_OK);
    if (c.type == FX_RIPPLE) static_cast<CRippleShapeFxInf*>(object->GetShapeFxInf(0))->SetRippleHeight(1, 0);
    const std::vector<bool> drawn = Coverage(engine, c.progress);
    // Pixels away from every edge of the drawn object, where a click can only hit or miss.
    int onlyDeformed = 0, onlyPlain = 0, disagreements = 0, checked = 0;
    for (int y = 1; y < 59; ++y) {
      for (int x = 1; x < 79; ++x) {
        const bool here = drawn[static_cast<size_t>(y * 80 + x)];
        bool uniform = true;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) uniform = uniform && drawn[static_cast<size_t>((y + dy) * 80 + x + dx)] == here;
        if (!uniform) continue;
        ++checked;
        const bool flat = plain[static_cast<size_t>(y * 80 + x)];
        onlyDeformed += here && !flat;
        onlyPlain += flat && !here;
        const bool hit = engine->Choose((x + 0.5f) / 80, (y + 0.5f) / 60, 0, c.progress) == Item(5);
        disagreements += hit != here;
      }
    }
    EXPECT_GT(onlyPlain, 100) << c.name;
    EXPECT_GT(onlyDeformed, 20) << c.name;
    // The peel's working copy rolls a hair wider than its fragment.
    EXPECT_LE(disagreements, checked / 400) << c.name << ": " << disagreements << " of " << checked;
    effect->DelObject(object);
  }
}

TEST(PickingWithoutEffect, ChooseReturnsNothing) {
  CMirqInf* engine = getMirq();
  while (engine->GetEffectNums() > 0) engine->DelEffect(engine->GetEffect());
  EXPECT_EQ(engine->Choose(0.5f, 0.5f, 0, 0), nullptr);
  engine->NewProject();
}

}  // namespace
}  // namespace mirq
