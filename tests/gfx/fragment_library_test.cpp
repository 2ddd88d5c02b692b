// The fragment library: vertex programs composed from named fragments, cached and shared.
#include <gmock/gmock.h>

#include <array>
#include <string_view>

#include "device_fixture.h"
#include "gfx/fragment_library.h"
#include "support/test_support.h"

namespace mirq::gfx::test {
namespace {

using testing::HasSubstr;

// A base file with a data and a render fragment and a pixel entry, as object shading has.
constexpr std::string_view kBase = R"(uniform vec4 g_Tint;
//@vertex
layout(location = 0) in vec3 a_Position;
struct MirqVertex { vec4 position; };
out vec4 v_Tint;
//@fragment ReadVertex
void ReadVertex(inout MirqVertex v) { v.position = vec4(a_Position, 1.0); }
//@fragment WriteVertex
void WriteVertex(inout MirqVertex v) { gl_Position = v.position; v_Tint = g_Tint; }
//@pixel
in vec4 v_Tint;
//@pixel TintPS
vec4 TintPS() { return v_Tint; }
//@pixel HalfTintPS
vec4 HalfTintPS() { return v_Tint * 0.5; }
)";

// An effect file whose fragment moves the record; it only uses MirqVertex.
constexpr std::string_view kShift = R"(//@vertex
uniform float shift_Amount;
//@fragment ShiftRight
void ShiftRight(inout MirqVertex v) { v.position.x += shift_Amount; }
)";

class FragmentLibraryTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    std::string error;
    ASSERT_TRUE(library_.AddSource(kBase, "base.glsl", &error)) << error;
    ASSERT_TRUE(library_.AddSource(kShift, "shift.glsl", &error)) << error;
  }
  void TearDown() override {
    library_ = FragmentLibrary();
    DeviceTest::TearDown();
  }
  // A triangle on the left half of the picture.
  void DrawLeftTriangle(Program* program) {
    const float left[] = {-1, 1, 0.5f, 0, 1, 0.5f, -1, -1, 0.5f};
    static const VertexLayout layout = VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3);
    device_->SetCull(CullMode::None);
    device_->SetProgram(program);
    ASSERT_TRUE(device_->Draw({.layout = &layout, .vertexData = left, .vertexDataBytes = sizeof left, .count = 3}));
  }
  FragmentLibrary library_;
};

TEST_F(FragmentLibraryTest, ProgramComposedFromFragmentsRunsThemInOrder) {
  const std::array<std::string_view, 3> fragments = {"ReadVertex", "ShiftRight", "WriteVertex"};
  Program* program = library_.Link(fragments, "TintPS");
  ASSERT_TRUE(program);
  EXPECT_TRUE(program->SetFloat("shift_Amount", 1.0f));  // from the second file
  EXPECT_TRUE(program->SetVector("g_Tint", D3DXVECTOR4(0, 1, 0, 1)));  // from the first
  ClearTo(kBlack);
  DrawLeftTriangle(program);
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kSize / 2 + 2, kSize / 2), kGreenPixel)) << "the shift fragment did not run";
  EXPECT_TRUE(Near(At(frame, 2, kSize / 2), kBlackPixel));
}

TEST_F(FragmentLibraryTest, SameFragmentsAndPixelEntryShareOneProgram) {
  const std::array<std::string_view, 3> shifted = {"ReadVertex", "ShiftRight", "WriteVertex"};
  const std::array<std::string_view, 2> plain = {"ReadVertex", "WriteVertex"};
  Program* first = library_.Link(shifted, "TintPS");
  ASSERT_TRUE(first);
  EXPECT_EQ(library_.Link(shifted, "TintPS"), first);
  EXPECT_NE(library_.Link(shifted, "HalfTintPS"), first);
  EXPECT_NE(library_.Link(plain, "TintPS"), first);
  EXPECT_EQ(library_.linkedPrograms(), 3u);
}

TEST_F(FragmentLibraryTest, UnknownNamesFailWithAMessage) {
  mirq::test::MessageRecorder messages;
  const std::array<std::string_view, 2> unknownFragment = {"ReadVertex", "NoSuchFragment"};
  const std::array<std::string_view, 2> plain = {"ReadVertex", "WriteVertex"};
  EXPECT_FALSE(library_.Link(unknownFragment, "TintPS"));
  EXPECT_FALSE(library_.Link(plain, "NoSuchPS"));
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"NoSuchFragment"));
  EXPECT_THAT(messages.messages()[1], HasSubstr(L"NoSuchPS"));
}

TEST_F(FragmentLibraryTest, FragmentNamesAreUniqueAcrossFiles) {
  std::string error;
  EXPECT_FALSE(library_.AddSource(kShift, "again.glsl", &error));
  EXPECT_THAT(error, HasSubstr("ShiftRight"));
}

}  // namespace
}  // namespace mirq::gfx::test
