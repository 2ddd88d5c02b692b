// The object-shading sources: every chain the objects link compiles, and the lighting formulas
// land on the pixels they promise.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/fragment_library.h"
#include "mirq/MirqMath.h"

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

  // A full-screen quad facing the camera (normal towards -z, the viewer) at world z 0.5.
  Rgba DrawQuad(Program* program, const D3DXVECTOR4& cutOut = D3DXVECTOR4(0, 1, 0, 1)) {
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
  Program* program = Link("BasicDataVSFragment", "RenderWithSingleLight1PS");
  ASSERT_NE(program, nullptr);
  SetMaterial(program, {1, 1, 1, 1}, {0, 0, 0, 1});
  const std::array<D3DXVECTOR4, 7> colours{D3DXVECTOR4(1, 1, 1, 1)};
  const std::array<D3DXVECTOR3, 7> positions{D3DXVECTOR3(0, 0, -0.5f)};  // d = 1 from the quad's centre
  const std::array<float, 7> half{0.5f}, one{1.0f};
  program->SetValue("g_LightsColor", colours.data(), sizeof colours);
  program->SetValue("g_LightsPos", positions.data(), sizeof positions);
  program->SetValue("g_LightsAttenuation", half.data(), sizeof half);
  program->SetValue("g_LightsBrightness", one.data(), sizeof one);
  // (1 + d + d^2) * 0.5 * 1 = 1.5 at d = 1: a third of the light is lost.
  EXPECT_NEAR(DrawQuad(program).r, 170, 3);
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

}  // namespace
