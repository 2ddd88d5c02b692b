// Effects: techniques and passes from the embedded shader files, parameters, states.
#include <gmock/gmock.h>

#include "device_fixture.h"
#include "gfx/effect.h"
#include "gfx/embedded_shaders.h"
#include "support/test_support.h"

namespace mirq::gfx::test {
namespace {

using testing::HasSubstr;

class EffectTest : public DeviceTest {
 protected:
  std::unique_ptr<Effect> Load(int number) {
    const char* source = EmbeddedShader(number);
    EXPECT_TRUE(source) << number;
    return source ? Effect::Create(*device_, source, std::to_string(number)) : nullptr;
  }
  // A full-target quad: position = clip position, white, u running 0..1 from left to right.
  void DrawQuad(Effect& effect) {
    struct Vertex {
      float x, y, z;
      uint32_t argb;
      float u, v;
    };
    const Vertex quad[] = {{-1, 1, 0.5f, 0xFFFFFFFF, 0, 0}, {1, 1, 0.5f, 0xFFFFFFFF, 1, 0},
                           {-1, -1, 0.5f, 0xFFFFFFFF, 0, 1}, {1, 1, 0.5f, 0xFFFFFFFF, 1, 0},
                           {1, -1, 0.5f, 0xFFFFFFFF, 1, 1}, {-1, -1, 0.5f, 0xFFFFFFFF, 0, 1}};
    static const VertexLayout layout = VertexLayout{}
                                           .Add(VertexSemantic::Position, AttributeFormat::Float3)
                                           .Add(VertexSemantic::Color, AttributeFormat::ColorArgb8)
                                           .Add(VertexSemantic::TexCoord0, AttributeFormat::Float2);
    for (int pass = 0, passes = effect.Begin(); pass < passes; ++pass) {
      ASSERT_TRUE(effect.BeginPass(pass));
      ASSERT_TRUE(device_->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6}));
    }
    effect.End();
  }
  D3DXMATRIX Identity() const {
    D3DXMATRIX m;
    D3DXMatrixIdentity(&m);
    return m;
  }
};

TEST_F(EffectTest, EmbeddedShadersAreFoundByNumberAndName) {
  EXPECT_TRUE(EmbeddedShader(139));
  EXPECT_TRUE(EmbeddedShader(140));
  EXPECT_TRUE(EmbeddedShader("thick_line"));
  EXPECT_FALSE(EmbeddedShader(141));
  EXPECT_FALSE(EmbeddedShader("no_such_file"));
}

TEST_F(EffectTest, ObjectLineEffectHasItsTechniqueAndLightParameters) {
  auto effect = Load(139);
  ASSERT_TRUE(effect);
  EXPECT_TRUE(effect->SetTechnique("RenderLine"));
  EXPECT_EQ(effect->passCount(), 1);
  for (const char* name : {"g_LightAmbient", "g_LightDiffuse", "g_LightDir", "g_mWorldViewProjection"})
    EXPECT_TRUE(effect->HasParameter(name)) << name;
  EXPECT_FALSE(effect->SetTechnique("NoSuchTechnique"));
  EXPECT_EQ(effect->technique(), "RenderLine");
}

TEST_F(EffectTest, ObjectLineIsDashedByItsFirstTextureCoordinate) {
  auto effect = Load(139);
  ASSERT_TRUE(effect);
  ASSERT_TRUE(effect->SetTechnique("RenderLine"));
  ASSERT_TRUE(effect->SetMatrix("g_mWorldViewProjection", Identity()));
  ClearTo(kBlack);
  device_->SetBlend(BlendMode::Alpha);
  DrawQuad(*effect);
  const Image frame = Frame();
  // Column 0 has u of about 0.016 (drawn); column 2 about 0.078 (in a gap).
  EXPECT_TRUE(Near(At(frame, 0, kSize / 2), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(At(frame, 2, kSize / 2), kBlackPixel));
}

TEST_F(EffectTest, EditorLineDashesEveryFifthOfAUnitFromTheCamera) {
  auto effect = Load(140);
  ASSERT_TRUE(effect);
  ASSERT_TRUE(effect->SetTechnique("RenderLine"));
  effect->SetMatrix("g_mWorldViewProjection", Identity());
  effect->SetMatrix("g_mWorld", Identity());
  effect->SetVector("mPos", D3DXVECTOR3(-1.0f, 0.0f, 0.5f));  // the left edge
  effect->SetFloat("X_SIZE", kSize);
  effect->SetFloat("Y_SIZE", kSize);
  ClearTo(kBlack);
  device_->SetBlend(BlendMode::Alpha);
  DrawQuad(*effect);
  const Image frame = Frame();
  // Distance to the camera along x is (column + 0.5) / 16: columns 0..2 lie in [0, 0.2),
  // columns 4..6 in [0.2, 0.4).
  EXPECT_TRUE(Near(At(frame, 1, kSize / 2), {255, 255, 255, 255}));
  EXPECT_TRUE(Near(At(frame, 5, kSize / 2), kBlackPixel));
}

TEST_F(EffectTest, EditorSceneOffsetShiftsByThePixelParameters) {
  auto effect = Load(140);
  ASSERT_TRUE(effect);
  ASSERT_TRUE(effect->SetTechnique("RenderScene"));
  effect->SetMatrix("g_mWorldViewProjection", Identity());
  effect->SetFloat("X_SIZE", kSize);
  effect->SetFloat("Y_SIZE", kSize);
  effect->SetFloat("mx", 8.0f);  // clip x moves by 8 / 32 = a quarter of a half-width: 4 pixels
  ClearTo(kBlack);
  DrawQuad(*effect);
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 3, kSize / 2), kBlackPixel));
  EXPECT_TRUE(Near(At(frame, 5, kSize / 2), {255, 255, 255, 255}));
}

TEST_F(EffectTest, PassStatesApplyDuringThePassAndEndRestoresTheDevice) {
  const char* source = R"(//@vertex
layout(location = 0) in vec3 a_Position;
//@vertex VS
void VS() { gl_Position = vec4(a_Position, 1.0); }
//@pixel PS
vec4 PS() { return vec4(1.0); }
//@technique T
//@pass P0 vertex=VS pixel=PS blend=add depthtest=off fill=wireframe
)";
  auto effect = Effect::Create(*device_, source, "states.glsl");
  ASSERT_TRUE(effect);
  device_->SetDepthFunc(DepthFunc::LessEqual);
  const RenderState before = device_->renderState();
  ASSERT_EQ(effect->Begin(), 1);
  ASSERT_TRUE(effect->BeginPass(0));
  EXPECT_EQ(device_->renderState().blend, BlendMode::Additive);
  EXPECT_TRUE(device_->renderState().noDepthTest);
  EXPECT_EQ(device_->renderState().fill, FillMode::Wireframe);
  EXPECT_EQ(device_->renderState().depthFunc, DepthFunc::LessEqual);  // not named by the pass
  effect->End();
  EXPECT_EQ(device_->renderState(), before);
}

TEST_F(EffectTest, BrokenEffectIsReportedAndGivesNull) {
  mirq::test::MessageRecorder messages;
  EXPECT_FALSE(Effect::Create(*device_, "//@technique T\n//@pass P vertex=Missing pixel=Gone\n", "broken.glsl"));
  EXPECT_FALSE(Effect::Create(*device_, "//@nonsense\n", "bad-marker.glsl"));
  EXPECT_FALSE(Effect::Create(*device_, "//@pixel PS\nvec4 PS() { return vec4(1); }\n", "no-technique.glsl"));
  ASSERT_EQ(messages.messages().size(), 3u);
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"broken.glsl|Pass P: no vertex entry Missing"));
  EXPECT_THAT(messages.messages()[1], HasSubstr(L"unknown marker"));
  EXPECT_THAT(messages.messages()[2], HasSubstr(L"no technique"));
}

}  // namespace
}  // namespace mirq::gfx::test
