// Programs: uniforms by name, the row-vector matrix convention, and failure reports.
#include <gmock/gmock.h>

#include "device_fixture.h"
#include "support/test_support.h"

namespace mirq::gfx::test {
namespace {

using ProgramTest = DeviceTest;
using testing::HasSubstr;

// Pixel of the picture where clip position p lands.
void PixelOf(const D3DXVECTOR3& p, int size, int* x, int* y) {
  *x = static_cast<int>((p.x + 1) * 0.5f * size);
  *y = static_cast<int>((1 - p.y) * 0.5f * size);
}

TEST_F(ProgramTest, MatrixUniformTransformsAsRowVectorTimesMatrix) {
  // A rotation then a translation: transposing either or the order moves the triangle elsewhere.
  D3DXMATRIX rotation, translation;
  D3DXMatrixRotationZ(&rotation, D3DX_PI / 2);
  D3DXMatrixTranslation(&translation, -0.4f, 0.1f, 0.0f);
  const D3DXMATRIX transform = rotation * translation;
  ASSERT_TRUE(colorProgram_->SetMatrix("u_Transform", transform));

  const float s = 0.15f;
  const D3DXVECTOR3 centre(0.5f, 0.0f, 0.5f);
  const ColorVertex small[] = {{centre.x - s, centre.y + s, 0.5f, kRed}, {centre.x + s, centre.y + s, 0.5f, kRed},
                               {centre.x, centre.y - s, 0.5f, kRed}};
  D3DXVECTOR3 expected;
  D3DXVec3TransformCoord(&expected, &centre, &transform);  // (-0.4, 0.6)
  ClearTo(kBlack);
  device_->SetCull(CullMode::None);
  DrawColored(small);
  const Image frame = Frame();
  int x = 0, y = 0;
  PixelOf(expected, kSize, &x, &y);
  EXPECT_TRUE(Near(At(frame, x, y), kRedPixel)) << "at " << x << ", " << y;
  PixelOf(centre, kSize, &x, &y);
  EXPECT_TRUE(Near(At(frame, x, y), kBlackPixel)) << "untransformed place still drawn";
}

TEST_F(ProgramTest, UniformWrittenBeforeTheProgramIsCurrentReachesTheDraw) {
  D3DXMATRIX shift;
  D3DXMatrixTranslation(&shift, 0.0f, -10.0f, 0.0f);  // off screen
  device_->SetProgram(nullptr);
  ASSERT_TRUE(colorProgram_->SetMatrix("u_Transform", shift));
  ClearTo(kBlack);
  const ColorVertex cover[] = {{-1, 1, 0.5f, kRed}, {3, 1, 0.5f, kRed}, {-1, -3, 0.5f, kRed}};
  DrawColored(cover);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), kBlackPixel));
}

TEST_F(ProgramTest, UniformTheProgramLacksIsIgnoredSilently) {
  mirq::test::MessageRecorder messages;
  const float value = 1.0f;
  EXPECT_FALSE(colorProgram_->HasUniform("g_NotDeclared"));
  EXPECT_FALSE(colorProgram_->SetValue("g_NotDeclared", &value, sizeof value));
  EXPECT_FALSE(colorProgram_->SetFloat("", value));
  EXPECT_TRUE(messages.messages().empty());
  // The program still draws as before.
  ClearTo(kBlack);
  const ColorVertex cover[] = {{-1, 1, 0.5f, kGreen}, {3, 1, 0.5f, kGreen}, {-1, -3, 0.5f, kGreen}};
  DrawColored(cover);
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), kGreenPixel));
}

const char* const kArrayPixelShader = R"(#version 330 core
uniform vec4 u_Colors[3];
uniform int u_Pick;
uniform bool u_Dim;
out vec4 o_Color;
void main() { o_Color = u_Colors[u_Pick] * (u_Dim ? 0.5 : 1.0); }
)";

TEST_F(ProgramTest, ArraysIntsAndBoolsAreWrittenAsRawBytes) {
  auto program = Program::Create({kColorVertexShader, kArrayPixelShader, "arrays"});
  ASSERT_TRUE(program);
  const float colours[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
  ASSERT_TRUE(program->SetValue("u_Colors", colours, sizeof colours));
  ASSERT_TRUE(program->SetInt("u_Pick", 2));
  ASSERT_TRUE(program->SetBool("u_Dim", true));
  ClearTo(kBlack);
  device_->SetProgram(program.get());
  const ColorVertex cover[] = {{-1, 1, 0.5f, 0}, {3, 1, 0.5f, 0}, {-1, -3, 0.5f, 0}};
  ASSERT_TRUE(device_->Draw({.layout = &ColorLayout(), .vertexData = cover, .vertexDataBytes = sizeof cover,
                             .count = 3}));
  EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), {0, 0, 128, 255}, 2));
}

TEST_F(ProgramTest, CompileErrorIsReportedWithInfoLogAndNumberedSource) {
  mirq::test::MessageRecorder messages;
  const char* broken = "#version 330 core\nout vec4 o_Color;\nvoid main() { o_Color = undeclared_thing; }\n";
  EXPECT_FALSE(Program::Create({kColorVertexShader, broken, "broken program"}));
  ASSERT_EQ(messages.messages().size(), 1u);
  const std::wstring& m = messages.messages()[0];
  EXPECT_THAT(m, HasSubstr(L"broken program|"));                    // caption names the program
  EXPECT_THAT(m, HasSubstr(L"pixel shader does not compile"));
  EXPECT_THAT(m, HasSubstr(L"undeclared_thing"));                   // from the info log
  EXPECT_THAT(m, HasSubstr(L"   3  void main() { o_Color = undeclared_thing; }"));  // numbered source
}

TEST_F(ProgramTest, LinkErrorIsReportedWithBothStages) {
  mirq::test::MessageRecorder messages;
  // Compiles on its own, but a stage without main() cannot link.
  const char* pixel = "#version 330 core\nout vec4 o;\nvoid NotMain() { o = vec4(1); }\n";
  EXPECT_FALSE(Program::Create({kColorVertexShader, pixel, "mismatch"}));
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"do not link"));
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"main"));
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"   3  void NotMain() { o = vec4(1); }"));
}

}  // namespace
}  // namespace mirq::gfx::test
