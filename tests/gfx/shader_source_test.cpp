// The //@ marker format of shader files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "gfx/shader_compose.h"
#include "gfx/shader_source.h"

namespace mirq::gfx {
namespace {

using testing::HasSubstr;

constexpr std::string_view kFile = R"(uniform mat4 m;
//@vertex
in vec3 p;
//@vertex VS
void VS() { gl_Position = vec4(p, 1) * m; }
//@pixel PS
vec4 PS() { return vec4(1); }
//@common
uniform float late;
//@technique T
//@pass P0 vertex=VS pixel=PS blend=alpha depthwrite=off cull=none
//@pass P1 vertex=VS pixel=PS
)";

TEST(ShaderSourceTest, SplitsSharedTextEntriesAndTechniques) {
  std::string error;
  auto source = ShaderSource::Parse(kFile, "f.glsl", &error);
  ASSERT_TRUE(source) << error;
  EXPECT_EQ(source->shared(SectionKind::Common), "uniform mat4 m;\nuniform float late;\n");
  EXPECT_EQ(source->shared(SectionKind::Vertex), "in vec3 p;\n");
  ASSERT_TRUE(source->Find(SectionKind::Vertex, "VS"));
  EXPECT_FALSE(source->Find(SectionKind::Pixel, "VS"));
  ASSERT_EQ(source->techniques().size(), 1u);
  const TechniqueDecl& t = source->techniques()[0];
  ASSERT_EQ(t.passes.size(), 2u);
  EXPECT_EQ(t.passes[0].vertexEntry, "VS");
  EXPECT_EQ(t.passes[0].states.blend, BlendMode::Alpha);
  EXPECT_EQ(t.passes[0].states.depthWrite, false);
  EXPECT_EQ(t.passes[0].states.cull, CullMode::None);
  EXPECT_FALSE(t.passes[1].states.blend.has_value());
}

TEST(ShaderSourceTest, PassStatesChangeOnlyWhatTheyName) {
  PassStates states;
  states.depthTest = false;
  states.fill = FillMode::Wireframe;
  RenderState base;
  base.blend = BlendMode::Additive;
  const RenderState applied = states.AppliedTo(base);
  EXPECT_TRUE(applied.noDepthTest);
  EXPECT_EQ(applied.fill, FillMode::Wireframe);
  EXPECT_EQ(applied.blend, BlendMode::Additive);
}

TEST(ShaderSourceTest, PixelEntryStageWritesTheEntryResult) {
  auto source = ShaderSource::Parse(kFile, "f.glsl", nullptr);
  ASSERT_TRUE(source);
  auto stage = ComposeEntryStage(*source, SectionKind::Pixel, "PS");
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->starts_with("#version 330 core\n"));
  EXPECT_THAT(*stage, HasSubstr("uniform mat4 m;"));
  EXPECT_THAT(*stage, testing::Not(HasSubstr("in vec3 p;")));  // vertex text stays out
  EXPECT_THAT(*stage, HasSubstr("mirq_Color = PS();"));
  EXPECT_FALSE(ComposeEntryStage(*source, SectionKind::Pixel, "Missing"));
}

struct BadFile {
  const char* text;
  const char* expected;  // part of the error, which starts with file:line
};

class MalformedShaderSourceTest : public testing::TestWithParam<BadFile> {};

TEST_P(MalformedShaderSourceTest, ReportsFileLineAndProblem) {
  std::string error;
  EXPECT_FALSE(ShaderSource::Parse(GetParam().text, "bad.glsl", &error));
  EXPECT_THAT(error, HasSubstr(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedShaderSourceTest,
    testing::Values(BadFile{"//@shader X\n", "bad.glsl:1: unknown marker"},
                    BadFile{"a\n//@fragment\n", "bad.glsl:2: a fragment needs a name"},
                    BadFile{"//@pixel A\n//@pixel A\n", "bad.glsl:2: 'A' is defined twice"},
                    BadFile{"//@pass P vertex=V pixel=P\n", "outside a technique"},
                    BadFile{"//@technique T\n//@pass P vertex=V\n", "needs vertex= and pixel="},
                    BadFile{"//@technique T\n//@pass P vertex=V pixel=P blend=sometimes\n", "bad value 'sometimes'"},
                    BadFile{"//@technique T\n//@pass P vertex=V pixel=P colour=red\n", "unknown pass setting"},
                    BadFile{"//@\n", "empty marker"}));

}  // namespace
}  // namespace mirq::gfx
