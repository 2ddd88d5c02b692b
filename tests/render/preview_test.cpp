// The pictures in the headers of path, material, light and object files: what each scene
// shows, probed on the 60 x 60 picture, and how the savers store them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/image_codec.h"
#include "gfx/render_target.h"
#include "mirq/mirq.h"
#include "render/light_preview.h"
#include "render/material_preview.h"
#include "render/object_preview.h"
#include "render/path_gizmo.h"
#include "render/path_preview.h"
#include "scene/light_core.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "scene/transform_core.h"
#include "support/object_file_bytes.h"
#include "support/test_support.h"

namespace mirq {
namespace {

constexpr int kSize = 60;

struct Rgb {
  int r, g, b;
};

// Within 6 of the preview background 0x2D32AA.
bool IsBackground(Rgb c) { return std::abs(c.r - 0x2D) <= 6 && std::abs(c.g - 0x32) <= 6 && std::abs(c.b - 0xAA) <= 6; }
bool IsNear(Rgb c, Rgb expected, int tolerance) {
  return std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
         std::abs(c.b - expected.b) <= tolerance;
}

struct Picture {
  gfx::Image image;
  Rgb At(int x, int y) const {
    const uint8_t* p = image.pixel(x, y);
    return {p[0], p[1], p[2]};
  }
};

Picture Decode(const std::vector<uint8_t>& png) {
  std::string error;
  std::optional<gfx::Image> image = gfx::DecodeImage(png.data(), png.size(), &error);
  EXPECT_TRUE(image) << error;
  return {image ? *image : gfx::Image{}};
}

// Keys 0 and 100, the node moving by (dx, dy, 0) between them.
void MakeStraightPath(CTransformCore& node, float dx, float dy) {
  node.CreatePathFrame(100);
  node.SetMove({dx, dy, 0}, 100);
}

std::vector<uint8_t> LoadStoredPicture(const wchar_t* name) {
  void* bytes = nullptr;
  int length = -1;
  EXPECT_EQ(getMirq()->LoadPicture(name, &bytes, length), S_OK) << name;
  const auto* begin = static_cast<const uint8_t*>(bytes);
  std::vector<uint8_t> picture(begin, begin + std::max(length, 0));
  delete[] static_cast<uint8_t*>(bytes);
  return picture;
}

class Preview : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(80, 60);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }
  // A 4 x 4 picture of one RGBA colour under the application folder, BMP or PNG by its name.
  void WritePicture(const std::string& name, uint32_t rgba) const {
    gfx::Image image{4, 4, {}};
    for (int i = 0; i < 16; ++i)
      for (int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<uint8_t>(rgba >> shift));
    dir.write(name, name.ends_with(".bmp") ? gfx::EncodeBmp(image) : gfx::EncodePng(image));
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
};

TEST_F(Preview, EachSceneFillsASixtyPixelPictureOverTheBackground) {
  CTransformCore path;
  MakeStraightPath(path, 10, 0);
  CMaterialCore material(nullptr);
  material.baseColor.SetValue({255, 0, 0}, 0);
  material.UpdateMaterial(0);
  CLightCore light;
  const std::pair<const char*, std::function<std::vector<uint8_t>()>> scenes[] = {
      {"path", [&] { return RenderPathPreview(EngineCore(), path); }},
      {"material", [&] { return RenderMaterialPreview(EngineCore(), material); }},
      {"light", [&] { return RenderLightPreview(EngineCore(), light); }},
  };
  for (const auto& [name, render] : scenes) {
    SCOPED_TRACE(name);
    Picture picture = Decode(render());
    ASSERT_EQ(picture.image.width, kSize);
    ASSERT_EQ(picture.image.height, kSize);
    EXPECT_TRUE(IsBackground(picture.At(0, 0)));
    int drawn = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) drawn += !IsBackground(picture.At(x, y));
    EXPECT_GT(drawn, kSize * kSize / 10);
  }
}

TEST_F(Preview, PathSquaresSitAtTheEndsOfThePathFittedToTheView) {
  const Rgb yellow{255, 255, 0};
  struct Case {
    const char* name;
    float dx, dy;
    std::vector<std::pair<int, int>> squares, background;
  };
  // The path fills a cube of side 3 centred on the eye's axis; an axis the path keeps still
  // counts as 3 long from where the path lies, so the keys sit 1.5 off the axis there: below
  // the middle for a path along x, left of it for one along y.
  const Case cases[] = {
      {"along x", 10, 0, {{8, 50}, {52, 50}}, {{30, 50}, {8, 10}, {52, 10}}},
      {"along y", 0, 4, {{8, 8}, {8, 52}}, {{8, 30}, {52, 8}, {52, 52}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTransformCore node;
    MakeStraightPath(node, c.dx, c.dy);
    Picture picture = Decode(RenderPathPreview(EngineCore(), node));
    for (auto [x, y] : c.squares) EXPECT_TRUE(IsNear(picture.At(x, y), yellow, 8)) << x << "," << y;
    for (auto [x, y] : c.background) EXPECT_TRUE(IsBackground(picture.At(x, y))) << x << "," << y;
  }
}

TEST_F(Preview, PathLineJoinsTheSquaresThroughTheMiddle) {
  CTransformCore node;
  // Squares at the lower left and upper right corners; the path is shorter than one dash of
  // 0.05, so its line is solid.
  MakeStraightPath(node, 0.04f, 0.016f);
  Picture picture = Decode(RenderPathPreview(EngineCore(), node));
  int line = 0;
  for (int x = 26; x < 34; ++x)
    for (int y = 26; y < 34; ++y) line += IsNear(picture.At(x, y), {255, 255, 0}, 40);
  EXPECT_GT(line, 2);
  EXPECT_TRUE(IsBackground(picture.At(8, 8)));
  EXPECT_TRUE(IsBackground(picture.At(52, 52)));
}

TEST_F(Preview, PathOfAStaticNodeHasNoPicture) {
  CTransformCore node;
  EXPECT_TRUE(RenderPathPreview(EngineCore(), node).empty());
}

// The gizmo alone, on a target big enough for markers of a few pixels.
class PathGizmo : public Preview {
 protected:
  static constexpr int kTarget = 100;
  Picture Draw(std::span<const PathGizmoVertex> keys, bool points) {
    std::string error;
    auto target = gfx::RenderTarget::Create({.width = kTarget, .height = kTarget}, &error);
    EXPECT_TRUE(target) << error;
    gfx::Device& device = *EngineCore().device();
    std::unique_ptr<gfx::Texture> icon = LoadPathIcon();
    device.SetRenderTarget(target.get());
    device.Clear({.argb = 0xFF000000});
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    EXPECT_TRUE(DrawPathGizmo(device, *EngineCore().resources(), keys, identity, points, icon.get()));
    Picture picture{{kTarget, kTarget, std::vector<uint8_t>(kTarget * kTarget * 4)}};
    EXPECT_TRUE(target->Read(picture.image.rgba.data(), kTarget * 4, &error)) << error;
    device.SetRenderTarget(nullptr);
    return picture;
  }
};

TEST_F(PathGizmo, MarkersAddTheIconTimesTheKeyColour) {
  struct Case {
    const char* name;
    uint32_t icon;  // RGBA; 0: no icon file
    Rgb marker;
  };
  const Case cases[] = {
      {"no icon", 0, {255, 255, 0}},
      {"white icon", 0xFFFFFFFF, {255, 255, 0}},
      {"cyan icon", 0x00FFFFFF, {0, 255, 0}},
  };
  const PathGizmoVertex key{0, 0, 0.5f, 0xFFFFFF00, 0, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dir.path() / "images");
    if (c.icon) WritePicture("images/par.bmp", c.icon);
    Picture picture = Draw({&key, 1}, true);
    EXPECT_TRUE(IsNear(picture.At(kTarget / 2, kTarget / 2), c.marker, 4));
    EXPECT_TRUE(IsNear(picture.At(kTarget / 2 + 3, kTarget / 2), {0, 0, 0}, 0));  // 2 pixels across
  }
}

TEST_F(PathGizmo, LineIsDashedAlongTheDistanceBetweenKeys) {
  // 1.8 apart: 18 dashes of 0.05 with gaps of 0.05, each 2.5 pixels long.
  const PathGizmoVertex keys[] = {{-0.9f, 0.01f, 0.5f, 0xFFFFFF00, 0, 0}, {0.9f, 0.01f, 0.5f, 0xFFFFFF00, 1.8f, 0}};
  Picture picture = Draw(keys, false);
  int dashed = 0;
  for (int x = 10; x < 90; ++x)
    dashed += IsNear(picture.At(x, 49), {255, 255, 0}, 4) || IsNear(picture.At(x, 50), {255, 255, 0}, 4);
  EXPECT_GT(dashed, 20);
  EXPECT_LT(dashed, 60);
}

TEST_F(Preview, MaterialSphereIsLitFromTheUpperLeftInItsColourOrPicture) {
  WritePicture("green.png", 0x00FF00FF);
  struct Case {
    const char* name;
    std::function<void(CMaterialCore&)> make;
    int channel;  // the one that dominates where the light falls
  };
  const Case cases[] = {
      {"red colour",
       [](CMaterialCore& m) {
         m.SetMaterialType(MATERIAL_COLOR);
         m.baseColor.SetValue({255, 0, 0}, 0);
       },
       0},
      {"green picture",
       [](CMaterialCore& m) { m.SetTexPath(L"green.png"); m.baseColor.SetValue({255, 255, 255}, 0); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CMaterialCore material(nullptr);
    c.make(material);
    material.UpdateMaterial(0);
    Picture picture = Decode(RenderMaterialPreview(EngineCore(), material));
    const Rgb lit = picture.At(20, 20), shade = picture.At(40, 40);
    const int litChannels[] = {lit.r, lit.g, lit.b};
    EXPECT_GT(litChannels[c.channel], 150);
    for (int other = 0; other < 3; ++other)
      if (other != c.channel) {
        EXPECT_LT(litChannels[other], 60) << other;
      }
    EXPECT_TRUE(IsNear(shade, {0, 0, 0}, 30));
    EXPECT_TRUE(IsBackground(picture.At(30, 2)));  // above the sphere
  }
}

TEST_F(Preview, MaterialEmissiveColourGlowsWithoutTheLight) {
  CMaterialCore material(nullptr);
  material.SetMaterialType(MATERIAL_COLOR);
  material.emissiveColor.SetValue({0, 0, 100}, 0);
  material.UpdateMaterial(0);
  Picture picture = Decode(RenderMaterialPreview(EngineCore(), material));
  // 100 / 255 under the emissive, scene and light ambient shares (1 + 0x90 / 255 + 1).
  EXPECT_TRUE(IsNear(picture.At(40, 40), {0, 0, 255}, 6));
  EXPECT_TRUE(IsNear(picture.At(30, 30), {0, 0, 255}, 6));
}

TEST_F(Preview, LightQuadShowsTheLightsColourAndFalloff) {
  struct Case {
    const char* name;
    LIGHT_TYPE type;
    _ColorDataParams colour;
    Rgb centre, right;  // the quad's middle, and its point (1, 0, 0) at pixel (38, 30)
  };
  // Point and spot lights stand 0.75 in front of the middle, attenuated by (1 + d + d^2) x 0.5;
  // (1, 0, 0) lies 53 degrees off the spot's axis, outside its 45 degree cone.
  const Case cases[] = {
      {"directional", LIGHT_DIRECTIONAL, {255, 0, 0}, {255, 0, 0}, {255, 0, 0}},
      {"point", LIGHT_POINT, {255, 255, 255}, {221, 221, 221}, {80, 80, 80}},
      {"spot", LIGHT_SPOT, {255, 255, 255}, {221, 221, 221}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLightCore light;
    light.type = c.type;
    light.color.SetValue(c.colour, 0);
    Picture picture = Decode(RenderLightPreview(EngineCore(), light));
    EXPECT_TRUE(IsNear(picture.At(30, 30), c.centre, 12));
    EXPECT_TRUE(IsNear(picture.At(38, 30), c.right, 12));
    EXPECT_TRUE(IsBackground(picture.At(30, 4)));
  }
}

TEST_F(Preview, ObjectMeshFillsTwoThirdsOfThePictureSeenStraightOn) {
  WritePicture("green.png", 0x00FF00FF);
  struct Case {
    const char* name;
    bool skinned;
    std::u16string texture;
    Rgb surface;
  };
  // Plain meshes are seen from the front, skinned ones from above with z up; either way the
  // triangle covers the upper left half of its bounding box, 2 wide and 1 high.
  const Case cases[] = {
      {"plain", false, u"", {255, 255, 255}},
      {"skinned", true, u"", {255, 255, 255}},
      {"textured", false, u"green.png", {0, 255, 0}},
  };
  CEffectInf* effect = engine->GetEffect();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::PartSpec part;
    part.texture = c.texture;
    if (c.skinned)
      part.skinned = {test::Skinned(0, 0, 1), test::Skinned(2, 0, 1), test::Skinned(0, 0, 0)};
    else
      part.plain = {test::Plain(0, 1, 0), test::Plain(2, 1, 0), test::Plain(0, 0, 0)};
    test::MeshSpec mesh;
    mesh.skinned = c.skinned;
    mesh.parts = {part};
    const std::string file = std::string(c.name) + ".ZRO";
    dir.write(file, test::ObjectFile(u"{" + std::u16string(file.begin(), file.end()) + u"}", mesh));
    std::wstring path(file.begin(), file.end());
    CObjectInf* inf = effect->CreateObject(path.data(), nullptr);
    ASSERT_NE(inf, nullptr);
    const CObjectCore* object = EngineCore().CurrentEffect()->FindObject(inf);
    ASSERT_NE(object, nullptr);

    Picture picture = Decode(RenderObjectPreview(EngineCore(), *object));
    for (auto [x, y] : {std::pair{15, 15}, {12, 40}, {45, 12}})
      EXPECT_TRUE(IsNear(picture.At(x, y), c.surface, 8)) << x << "," << y;
    for (auto [x, y] : {std::pair{45, 45}, {5, 30}, {30, 5}, {55, 55}})
      EXPECT_TRUE(IsBackground(picture.At(x, y))) << x << "," << y;
  }
}

TEST_F(Preview, ObjectWithoutMeshHasNoPicture) {
  CObjectCore empty;
  EXPECT_TRUE(RenderObjectPreview(EngineCore(), empty).empty());
}

// Each saver with its renderer, over one application folder.
struct SavedFile {
  const wchar_t* name;
  std::function<long(const wchar_t*)> save;
  std::function<std::vector<uint8_t>()> render;
  std::function<long(const wchar_t*)> load;
};

std::vector<SavedFile> SavedFiles(CTransformCore& path, CMaterialCore& material, CLightCore& light) {
  return {
      {L"p.ZRP", [&](const wchar_t* n) { return path.SaveTransformFile(n); }, [&] { return RenderPathPreview(EngineCore(), path); },
       [&](const wchar_t* n) { return path.LoadTransformFile(n); }},
      {L"m.ZRM", [&](const wchar_t* n) { return material.SaveMaterialFile(n); },
       [&] { return RenderMaterialPreview(EngineCore(), material); }, [&](const wchar_t* n) { return material.LoadMaterialFile(n); }},
      {L"l.ZRL", [&](const wchar_t* n) { return light.SaveLightDataFile(n); },
       [&] { return RenderLightPreview(EngineCore(), light); }, [&](const wchar_t* n) { return light.LoadLightDataFile(n); }},
  };
}

TEST_F(Preview, SavedFilesCarryTheirPicture) {
  CTransformCore path;
  MakeStraightPath(path, 3, 1);
  CMaterialCore material(nullptr);
  material.baseColor.SetValue({0, 200, 0}, 0);
  material.UpdateMaterial(0);
  CLightCore light;
  light.type = LIGHT_POINT;
  for (const SavedFile& file : SavedFiles(path, material, light)) {
    SCOPED_TRACE(std::string(file.name, file.name + 5));
    ASSERT_EQ(file.save(file.name), S_OK);
    std::vector<uint8_t> stored = LoadStoredPicture(file.name);
    EXPECT_EQ(stored, file.render());
    EXPECT_EQ(Decode(stored).image.width, kSize);
    EXPECT_EQ(file.load(file.name), S_OK);
  }
}

TEST(PreviewWithoutEngine, FilesAreSavedWithAnEmptyPicture) {
  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  CTransformCore path;
  MakeStraightPath(path, 3, 1);
  CMaterialCore material(nullptr);
  CLightCore light;
  for (const SavedFile& file : SavedFiles(path, material, light)) {
    SCOPED_TRACE(std::string(file.name, file.name + 5));
    EXPECT_TRUE(file.render().empty());
    ASSERT_EQ(file.save(file.name), S_OK);
    EXPECT_TRUE(LoadStoredPicture(file.name).empty());
    EXPECT_EQ(file.load(file.name), S_OK);
  }
}

}  // namespace
}  // namespace mirq
