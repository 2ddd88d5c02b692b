// Shape effects as drawn: each frame drawn with an effect against the same scene drawn from
// the effect's working copy of the vertices, without the effect. Where the copy follows the
// fragment the two frames agree up to rasterisation at the edges.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "scene/media_file.h"
#include "scene/object_core.h"
#include "support/test_support.h"

namespace mirq::test {
namespace {

constexpr int kWidth = 96, kHeight = 72;

using Frame = std::vector<uint8_t>;

// A picture whose texels say where they are: red grows along u, blue along v, with a
// checker in green so that folds show.
std::vector<uint8_t> Picture(int width, int height) {
  gfx::Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height * 4))};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &image.rgba[static_cast<size_t>((y * width + x) * 4)];
      p[0] = static_cast<uint8_t>(x * 255 / (width - 1));
      p[1] = ((x / 8 + y / 8) % 2) ? 255 : 0;
      p[2] = static_cast<uint8_t>(y * 255 / (height - 1));
      p[3] = 255;
    }
  }
  return gfx::EncodePng(image);
}

// The share of pixels that differ by more than a rasterised edge's blend in some channel.
double Mismatch(const Frame& a, const Frame& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    int worst = 0;
    for (size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a[i + c]) - int(b[i + c])));
    if (worst > 48) ++differing;
  }
  return static_cast<double>(differing) / static_cast<double>(a.size() / 4);
}

class ShapeFxImage : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(kWidth, kHeight);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    const auto picture = dir.write("images/where.png", Picture(256, 64));
    std::filesystem::create_directories(dir.path() / "media");
    std::filesystem::create_directories(dir.path() / "object");
    ASSERT_EQ(WriteMediaFile(L"media\\where.ZRI", picture.wstring(), {}), S_OK);
    Write(L"object\\plane.ZRO", PlaneVertices(16, 12, 4, 3));
    effect = engine->GetEffect();
  }
  void TearDown() override {
    EXPECT_THAT(messages.messages(), testing::IsEmpty());
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  static void Write(const std::wstring& path, std::vector<MeshVertex> vertices) {
    ObjectFileContent content;
    ObjectFilePart part;
    part.vertices = std::move(vertices);
    content.parts.push_back(part);
    ASSERT_EQ(WriteObjectFile(path, content), S_OK);
  }

  // An unlit, textured object at z, turned by degrees.
  CObjectInf* Object(const std::wstring& path, float z, _D3DVECTOR degrees = {0, 0, 0}) {
    std::wstring name = path;
    CObjectInf* object = effect->CreateObject(name.data(), nullptr);
    EXPECT_NE(object, nullptr);
    if (!object) return nullptr;
    object->SetMove({0, 0, z}, 0);
    object->SetRotate(degrees, 0);
    object->SetLightState(0);
    EXPECT_EQ(object->SetMaterialType(0, MATERIAL_TEXTURE, {1, 1, 1, 1}, L"media\\where.ZRI", 0), S_OK);
    object->GetMaterial(0)->SetRenderFace(faces);
    return object;
  }

  Frame Render(int progress) {
    EXPECT_EQ(engine->Render(0, progress, 0), S_OK);
    Frame frame(kWidth * kHeight * 4);
    engine->ReadFrame(frame.data(), kWidth * 4);
    return frame;
  }

  // The frame of object's working copy at progress, drawn in its place as a plain object,
  // and the frame of its undeformed mesh; object itself is hidden afterwards.
  std::pair<Frame, Frame> CopyAndPlainFrames(CObjectInf* object, int progress, _D3DVECTOR degrees) {
    object->core()->RefreshVertices(static_cast<float>(progress) / 100);
    Write(L"object\\copy.ZRO", object->core()->workingParts()[0].plain);
    _D3DVECTOR at{};
    object->GetPosition(at, 0);
    object->SetAlphaFrame(0, 0);
    CObjectInf* copy = Object(L"object\\copy.ZRO", at.z, degrees);
    Frame copied = Render(progress);
    copy->SetAlphaFrame(0, 0);
    Object(L"object\\plane.ZRO", at.z, degrees);
    return {copied, Render(progress)};
  }

  // The effect's frame agrees with its working copy's and differs from the plain plane's.
  void ExpectDrawnAsTheCopy(CObjectInf* object, int progress, _D3DVECTOR degrees, double tolerance) {
    const Frame drawn = Render(progress);
    const auto [copied, plain] = CopyAndPlainFrames(object, progress, degrees);
    EXPECT_LT(Mismatch(drawn, copied), tolerance);
    EXPECT_GT(Mismatch(drawn, plain), 0.05);
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  MessageRecorder messages;
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
  RENDER_FACE faces = RENDER_FRONT;  // of the objects made next
};

TEST_F(ShapeFxImage, RippleIsDrawnAsItsWorkingCopy) {
  const _D3DVECTOR tilt{-55, 0, 0};
  CObjectInf* object = Object(L"object\\plane.ZRO", 5, tilt);
  ASSERT_EQ(object->AddShapeFx(FX_RIPPLE), S_OK);
  ExpectDrawnAsTheCopy(object, 30, tilt, 0.01);
}

TEST_F(ShapeFxImage, SphereIsDrawnAsItsWorkingCopy) {
  const _D3DVECTOR turn{0, 35, 0};
  CObjectInf* object = Object(L"object\\plane.ZRO", 7, turn);
  ASSERT_EQ(object->AddShapeFx(FX_SPHERE), S_OK);
  ASSERT_EQ(object->SetAnimProgressFrame(80, 0), S_OK);
  ExpectDrawnAsTheCopy(object, 50, turn, 0.01);
}

// The copy's roll is a little wider than the fragment's and turns the normals its own way;
// the silhouettes and the texture still agree but for a thin band.
TEST_F(ShapeFxImage, PeelIsDrawnCloseToItsWorkingCopy) {
  const _D3DVECTOR turn{0, -40, 0};
  faces = RENDER_BOTH;  // the rolled part shows its back
  CObjectInf* object = Object(L"object\\plane.ZRO", 5, turn);
  ASSERT_EQ(object->AddShapeFx(FX_PEEL), S_OK);
  ExpectDrawnAsTheCopy(object, 50, turn, 0.04);
}

// At full strength the border of the texture lies on the 32 x 24 screen: a one-cell sheet
// is then drawn as a 32 x 24 sheet without the effect.
TEST_F(ShapeFxImage, AFullChangeDrawsTheTextureOnTheScreenRectangle) {
  Write(L"object\\cell.ZRO", PlaneVertices(1, 1, 4, 3));
  Write(L"object\\screen.ZRO", PlaneVertices(1, 1, 32, 24));
  CObjectInf* object = Object(L"object\\cell.ZRO", 40);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  const Frame changed = Render(50);
  object->SetAlphaFrame(0, 0);
  Object(L"object\\screen.ZRO", 40);
  EXPECT_LT(Mismatch(changed, Render(50)), 0.01);
}

// At strength 0 the texture is squeezed towards its vertical centre line: the vertex at
// u = 0.25 shows u = 0.2942 of the picture, the one at u = 0.5 keeps its u.
TEST_F(ShapeFxImage, AReleasedChangeSqueezesTheTexture) {
  Write(L"object\\strip.ZRO", PlaneVertices(4, 1, 4, 3));
  CObjectInf* plain = Object(L"object\\strip.ZRO", 4);
  const Frame before = Render(50);
  plain->SetAlphaFrame(0, 0);
  CObjectInf* object = Object(L"object\\strip.ZRO", 4);
  ASSERT_EQ(object->AddShapeFx(FX_CHANGE), S_OK);
  ASSERT_EQ(object->SetAnimProgressFrame(100, 0), S_OK);
  const Frame after = Render(50);
  // The column of each vertex, found by its red in the undeformed frame.
  const int row = kHeight / 2;
  auto red = [&](const Frame& f, int x) { return int(f[static_cast<size_t>((row * kWidth + x) * 4)]); };
  auto columnOf = [&](double u) {
    int best = 0;
    for (int x = 1; x < kWidth; ++x)
      if (std::abs(red(before, x) - u * 255) < std::abs(red(before, best) - u * 255)) best = x;
    return best;
  };
  EXPECT_NEAR(red(after, columnOf(0.25)), 0.2942 * 255, 5);
  EXPECT_NEAR(red(after, columnOf(0.5)), 0.5 * 255, 5);
  EXPECT_NEAR(red(after, columnOf(0.75)), 0.7058 * 255, 5);
}

}  // namespace
}  // namespace mirq::test
