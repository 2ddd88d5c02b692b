// The object-shading sources: every chain the objects link compiles, and the lighting formulas
// land on the pixels they promise.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/fragment_library.h"
#include "mirq/MirqMath.h"
#include "scene/object_pixel_options.h"

namespace {

using mirq::gfx::Device;
using mirq::gfx::FragmentLibrary;
using mirq::gfx::Program;

constexpr int kSize = 16;

struct MeshVertex {
  float x, y, z, nx, ny, nz, u, v;
};

struct Rgba {
  int r, g, b, a;
};

class ObjectShading : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    device = Device::Create({.width = kSize, .height = kSize, .noMultisample = true}, &error);
    ASSERT_TRUE(device) << error;
    ASSERT_TRUE(library.AddSource(mirq::gfx::EmbeddedShader(128), "shader 128", &error)) << error;
  }

  Program* Link(std::string_view data, std::string_view pixel) {
    const std::string_view chain[] = {data, "BasicRenderVSFragment"};
    return library.Link(chain, pixel);
  }

  // A full-screen quad facing the camera (normal towards -z, the viewer) at world z 0.5; the
  // whole frame read back.
  std::vector<uint8_t> DrawQuadFrame(Program* program, const D3DXVECTOR4& cutOut = D3DXVECTOR4(0, 1, 0, 1)) {
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    program->SetMatrix("g_mWorld", identity);
    program->SetMatrix("g_mWorldViewProjection", identity);
    program->SetMatrix("g_materialWorld", identity);
    program->SetInt("render_face", 1);
    program->SetFloat("mAlpha", 1.0f);
    program->SetVector("g_CutOut", cutOut);
    const MeshVertex quad[] = {{-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, 1, 0.5f, 0, 0, -1, 1, 0},  {1, -1, 0.5f, 0, 0, -1, 1, 1},
                               {-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, -1, 0.5f, 0, 0, -1, 1, 1}, {-1, -1, 0.5f, 0, 0, -1, 0, 1}};
    mirq::gfx::VertexLayout layout;
    layout.Add(mirq::gfx::VertexSemantic::Position, mirq::gfx::AttributeFormat::Float3)
        .Add(mirq::gfx::VertexSemantic::Normal, mirq::gfx::AttributeFormat::Float3)
        .Add(mirq::gfx::VertexSemantic::TexCoord0, mirq::gfx::AttributeFormat::Float2);
    device->Clear({.argb = 0xFF000000});
    device->SetProgram(program);
    std::string error;
    EXPECT_TRUE(device->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6}, &error))
        << error;
    device->Present(0, nullptr);
    std::vector<uint8_t> frame(kSize * kSize * 4);
    device->ReadFrame(frame.data(), kSize * 4, nullptr);
    return frame;
  }

  // The quad's centre pixel.
  Rgba DrawQuad(Program* program, const D3DXVECTOR4& cutOut = D3DXVECTOR4(0, 1, 0, 1)) {
    const std::vector<uint8_t> frame = DrawQuadFrame(program, cutOut);
    const uint8_t* p = &frame[(kSize / 2 * kSize + kSize / 2) * 4];
    return {p[0], p[1], p[2], p[3]};
  }

  void SetMaterial(Program* program, const D3DXVECTOR4& diffuse, const D3DXVECTOR4& ambient) {
    program->SetVector("g_MaterialDiffuseColor", diffuse);
    program->SetVector("g_MaterialAmbientColor", ambient);
    program->SetVector("g_MaterialSpecularColor", D3DXVECTOR4(0, 0, 0, 0));
    program->SetFloat("SpecularPower", 0);
    program->SetVector("g_CameraPos", D3DXVECTOR3(0, 0, -5));
    program->SetFloat("PSProgress", 1);
  }

  std::unique_ptr<Device> device;
  FragmentLibrary library;
};

TEST_F(ObjectShading, EveryDataFragmentLinksWithEveryPixelEntry) {
  for (std::string_view data : {"BasicDataVSFragment", "BasicAnimDataVSFragment"})
    for (std::string_view pixel : {"RenderWithNoLightPS", "RenderWithSingleLight0PS", "RenderWithSingleLight1PS",
                                   "RenderWithSingleLight2PS", "BasicRenderPS"})
      EXPECT_NE(Link(data, pixel), nullptr) << data << " + " << pixel;
}

TEST_F(ObjectShading, UnlitColourIsDiffusePlusAmbient) {
  Program* program = Link("BasicDataVSFragment", "RenderWithNoLightPS");
  ASSERT_NE(program, nullptr);
  SetMaterial(program, {0.5f, 0.25f, 0, 1}, {0.25f, 0, 0.5f, 1});
  Rgba c = DrawQuad(program);
  EXPECT_NEAR(c.r, 191, 2);
  EXPECT_NEAR(c.g, 64, 2);
  EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(ObjectShading, DirectionalLightScalesByTheAngleToTheNormal) {
  Program* program = Link("BasicDataVSFragment", "RenderWithSingleLight0PS");
  ASSERT_NE(program, nullptr);
  SetMaterial(program, {1, 1, 1, 1}, {0, 0, 0, 1});
  const std::array<D3DXVECTOR4, 7> colours{D3DXVECTOR4(1, 1, 1, 1)};
  program->SetValue("g_LightsColor", colours.data(), sizeof colours);
  // Towards the light at 60 degrees from the normal (0, 0, -1): cos 60 = 0.5.
  const std::array<D3DXVECTOR3, 7> directions{D3DXVECTOR3(0, std::sin(D3DX_PI / 3), -std::cos(D3DX_PI / 3))};
  program->SetValue("g_LightsDir", directions.data(), sizeof directions);
  EXPECT_NEAR(DrawQuad(program).r, 128, 2);
}

TEST_F(ObjectShading, PointLightIsAttenuatedByDistance) {
  mirq::ObjectPixelOptions onePointLight;
  onePointLight.lightCount = 1;
  onePointLight.lightKinds[0] = 2;
  const std::string onePoint(mirq::PixelDefines(onePointLight).text());
  const std::string_view chain[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
  for (auto [pixel, defines] : {std::pair<std::string_view, std::string_view>{"RenderWithSingleLight1PS", ""},
                                {"BasicRenderPS", ""},
                                {"BasicRenderPS", onePoint}}) {
    Program* program = library.Link(chain, pixel, defines);
    ASSERT_NE(program, nullptr);
    SetMaterial(program, {1, 1, 1, 1}, {0, 0, 0, 1});
    const std::array<D3DXVECTOR4, 7> colours{D3DXVECTOR4(1, 1, 1, 1)};
    const std::array<D3DXVECTOR3, 7> positions{D3DXVECTOR3(0, 0, -0.5f)};  // d = 1 from the quad's centre
    const std::array<float, 7> half{0.5f}, one{1.0f};
    std::array<int32_t, 7> types;
    types.fill(-1);
    types[0] = 2;
    program->SetValue("g_LightsType", types.data(), sizeof types);
    program->SetInt("g_NumLights", 1);
    program->SetValue("g_LightsColor", colours.data(), sizeof colours);
    program->SetValue("g_LightsPos", positions.data(), sizeof positions);
    program->SetValue("g_LightsAttenuation", half.data(), sizeof half);
    program->SetValue("g_LightsBrightness", one.data(), sizeof one);
    // (1 + d + d^2) * 0.5 * 1 = 1.5 at d = 1: a third of the light is lost.
    EXPECT_NEAR(DrawQuad(program).r, 170, 3) << pixel << " " << defines;
    // No attenuation at all divides by zero: the light saturates, it does not go out.
    const std::array<float, 7> none{0.0f};
    program->SetValue("g_LightsBrightness", none.data(), sizeof none);
    EXPECT_EQ(DrawQuad(program).r, 255) << pixel << " " << defines;
  }
}

TEST_F(ObjectShading, CutOutDiscardsOutsideItsBounds) {
  Program* program = Link("BasicDataVSFragment", "RenderWithNoLightPS");
  ASSERT_NE(program, nullptr);
  SetMaterial(program, {1, 1, 1, 1}, {0, 0, 0, 1});
  // The centre pixel samples near (0.5, 0.5): kept inside the bounds, discarded outside them.
  EXPECT_EQ(DrawQuad(program, D3DXVECTOR4(0, 1, 0, 1)).r, 255);
  EXPECT_EQ(DrawQuad(program, D3DXVECTOR4(0, 1, 0, 0.4f)).r, 0);
  EXPECT_EQ(DrawQuad(program, D3DXVECTOR4(0.6f, 1, 0, 1)).r, 0);
}

// Lights of every kind close to the quad, so that attenuation, the spot's cone edge and the
// highlight all vary across the frame. kinds gives the type of each place; the rest hold none.
void SetLights(Program* program, std::span<const int32_t> kinds) {
  std::array<int32_t, 7> types;
  types.fill(-1);
  std::copy(kinds.begin(), kinds.end(), types.begin());
  const std::array<D3DXVECTOR4, 7> colours{D3DXVECTOR4(1, 0.8f, 0.6f, 1), D3DXVECTOR4(0.5f, 1, 0.5f, 1),
                                           D3DXVECTOR4(0.6f, 0.6f, 1, 1), D3DXVECTOR4(1, 1, 1, 1)};
  std::array<D3DXVECTOR3, 7> directions{D3DXVECTOR3(0.3f, 0.4f, -1), D3DXVECTOR3(0, 0, -1), D3DXVECTOR3(0.1f, 0, -1),
                                        D3DXVECTOR3(0, 0.2f, -1)};
  for (D3DXVECTOR3& d : directions) D3DXVec3Normalize(&d, &d);  // the shaders take them at unit length
  const std::array<D3DXVECTOR3, 7> positions{D3DXVECTOR3(0.3f, 0.2f, 0.2f), D3DXVECTOR3(-0.2f, 0, -0.5f),
                                             D3DXVECTOR3(0, 0.3f, -0.4f), D3DXVECTOR3(0.5f, -0.5f, 0)};
  const std::array<float, 7> attenuation{0.3f, 0.2f, 0.4f, 0.3f}, brightness{1, 1, 1, 1},
      cone{0.95f, 0.9f, 0.97f, 0.9f}, soft{2, 4, 1, 2};
  program->SetValue("g_LightsType", types.data(), sizeof types);
  program->SetValue("g_LightsColor", colours.data(), sizeof colours);
  program->SetValue("g_LightsDir", directions.data(), sizeof directions);
  program->SetValue("g_LightsPos", positions.data(), sizeof positions);
  program->SetValue("g_LightsAttenuation", attenuation.data(), sizeof attenuation);
  program->SetValue("g_LightsBrightness", brightness.data(), sizeof brightness);
  program->SetValue("g_LightsConeAngle", cone.data(), sizeof cone);
  program->SetValue("g_LightsConeSoft", soft.data(), sizeof soft);
  program->SetInt("g_NumLights", static_cast<int>(kinds.size()));
}

int LargestDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int largest = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
  return largest;
}

// A program made for known light kinds, or for a material without a highlight, leaves out only
// work that cannot change a pixel: it draws what the general program draws.
TEST_F(ObjectShading, ProgramsThatLeaveWorkOutDrawWhatTheGeneralOneDraws) {
  struct Case {
    std::string_view pixel;
    std::vector<int32_t> kinds;
    bool specular;
  };
  const Case cases[] = {
      {"BasicRenderPS", {1, 2, 3}, true},
      {"BasicRenderPS", {3, -1, 1, 2}, true},  // a place without a light between them
      {"BasicRenderPS", {2, 2}, false},
      {"RenderWithSingleLight0PS", {1}, false},
      {"RenderWithSingleLight1PS", {2}, false},
      {"RenderWithSingleLight2PS", {3}, false},
  };
  for (const Case& c : cases) {
    mirq::ObjectPixelOptions options;
    options.specular = c.specular;
    if (c.pixel == "BasicRenderPS") {
      options.lightCount = static_cast<int>(c.kinds.size());
      std::copy(c.kinds.begin(), c.kinds.end(), options.lightKinds.begin());
    }
    const std::string_view chain[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
    Program* general = library.Link(chain, c.pixel);
    Program* special = library.Link(chain, c.pixel, mirq::PixelDefines(options).text());
    ASSERT_TRUE(general && special) << c.pixel;
    EXPECT_NE(general, special);
    std::vector<uint8_t> frames[2];
    for (int i = 0; i < 2; ++i) {
      Program* program = i == 0 ? general : special;
      SetMaterial(program, {0.8f, 0.7f, 0.6f, 1}, {0.05f, 0.05f, 0.1f, 1});
      const float s = c.specular ? 0.7f : 0.0f;
      program->SetVector("g_MaterialSpecularColor", D3DXVECTOR4(s, s, s, 0));
      program->SetFloat("SpecularPower", 6);
      SetLights(program, c.kinds);
      frames[i] = DrawQuadFrame(program);
    }
    EXPECT_LE(LargestDifference(frames[0], frames[1]), 1) << c.pixel << " with " << c.kinds.size() << " lights";
    // Not one flat colour, but for a lone directional light without a highlight.
    bool flat = true;
    for (size_t p = 4; p < frames[0].size(); p += 4) flat = flat && std::equal(&frames[0][p], &frames[0][p] + 4, &frames[0][0]);
    EXPECT_EQ(flat, c.pixel == "RenderWithSingleLight0PS") << c.pixel;
  }
}

}  // namespace
