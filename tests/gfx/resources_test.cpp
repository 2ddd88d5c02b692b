// Buffers, textures, render targets and draw validation; the live-object count.
#include <gmock/gmock.h>

#include <vector>

#include "device_fixture.h"
#include "gfx/buffer.h"
#include "gfx/live_objects.h"
#include "gfx/render_target.h"
#include "gfx/texture.h"
#include "gfx/texture_loader.h"
#include "support/test_support.h"

namespace mirq::gfx::test {
namespace {

using testing::HasSubstr;
using ResourcesTest = DeviceTest;

TEST_F(ResourcesTest, BufferRejectsZeroSizeAndUpdatesOutsideIt) {
  std::string error;
  EXPECT_FALSE(Buffer::Create({.size = 0}, &error));
  EXPECT_THAT(error, HasSubstr("size is 0"));
  auto buffer = Buffer::Create({.size = 16}, &error);
  ASSERT_TRUE(buffer) << error;
  const unsigned char bytes[8] = {};
  EXPECT_TRUE(buffer->Update(8, bytes, 8));
  EXPECT_FALSE(buffer->Update(9, bytes, 8));
  EXPECT_FALSE(buffer->Update(17, bytes, 0));
}

TEST_F(ResourcesTest, IndexedDrawFromBuffers) {
  const ColorVertex corners[] = {{-1, 1, 0.5f, kGreen}, {1, 1, 0.5f, kGreen}, {1, -1, 0.5f, kGreen},
                                 {-1, -1, 0.5f, kGreen}};
  const uint16_t quad[] = {0, 1, 2, 0, 2, 3};  // clockwise on screen
  auto vertices = Buffer::Create({.kind = BufferKind::Vertex, .size = sizeof corners, .data = corners}, nullptr);
  auto indices = Buffer::Create({.kind = BufferKind::Index, .size = sizeof quad, .data = quad}, nullptr);
  ASSERT_TRUE(vertices && indices);
  ClearTo(kBlack);
  device_->SetProgram(colorProgram_.get());
  std::string error;
  ASSERT_TRUE(device_->Draw({.layout = &ColorLayout(), .vertices = vertices.get(), .indices = indices.get(),
                             .count = 6}, &error))
      << error;
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, 1, 1), kGreenPixel));
  EXPECT_TRUE(Near(At(frame, kSize - 2, kSize - 2), kGreenPixel));
}

struct BadDraw {
  const char* name;
  const char* expected;
};

class DrawValidationTest : public DeviceTest, public testing::WithParamInterface<BadDraw> {};

TEST_P(DrawValidationTest, InvalidDrawIsRefusedWithItsReason) {
  const ColorVertex three[3] = {};
  auto vertices = Buffer::Create({.size = sizeof three}, nullptr);
  auto indices = Buffer::Create({.kind = BufferKind::Index, .size = 6}, nullptr);
  DrawDesc d{.layout = &ColorLayout(), .vertices = vertices.get(), .count = 3};
  const std::string name = GetParam().name;
  if (name == "NoProgram") device_->SetProgram(nullptr); else device_->SetProgram(colorProgram_.get());
  if (name == "NoLayout") d.layout = nullptr;
  if (name == "TwoSources") d.vertexData = three, d.vertexDataBytes = sizeof three;
  if (name == "NoCount") d.count = 0;
  if (name == "PastTheVertices") d.first = 1;
  if (name == "IndicesAsVertices") d.vertices = indices.get();
  if (name == "PastTheIndices") d.indices = indices.get(), d.count = 4;
  std::string error;
  EXPECT_FALSE(device_->Draw(d, &error));
  EXPECT_THAT(error, HasSubstr(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawValidationTest,
                         testing::Values(BadDraw{"NoProgram", "no program"}, BadDraw{"NoLayout", "no vertex layout"},
                                         BadDraw{"TwoSources", "either a vertex buffer or vertex bytes"},
                                         BadDraw{"NoCount", "count is 0"},
                                         BadDraw{"PastTheVertices", "beyond the vertex data"},
                                         BadDraw{"IndicesAsVertices", "is an index buffer"},
                                         BadDraw{"PastTheIndices", "beyond the index buffer"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ResourcesTest, UndecodableBytesGiveNoTextureAndAMessage) {
  mirq::test::MessageRecorder messages;
  const unsigned char junk[] = "this is not a picture at all";
  EXPECT_FALSE(LoadTextureMemory(junk, sizeof junk, L"junk.png"));
  EXPECT_FALSE(LoadTextureFile("/nonexistent/picture.png"));
  ASSERT_EQ(messages.messages().size(), 2u);
  EXPECT_THAT(messages.messages()[0], HasSubstr(L"junk.png|The picture cannot be used: "));
  EXPECT_THAT(messages.messages()[1], HasSubstr(L"/nonexistent/picture.png|"));
}

TEST_F(ResourcesTest, TextureDescIsValidated) {
  std::string error;
  EXPECT_FALSE(Texture::Create({.width = 0, .height = 4}, &error));
  EXPECT_THAT(error, HasSubstr("positive"));
  EXPECT_FALSE(Texture::Create({.width = 4, .height = 4, .rowBytes = 8}, &error));
  EXPECT_THAT(error, HasSubstr("rowBytes"));
}

// Draws the picture over the whole frame, its top row at the top, through the sampler.
testing::AssertionResult DrawPictureOverFrame(Device& device, const Texture& picture, const SamplerDesc& sampler) {
  const char* vs = "#version 330 core\nlayout(location = 0) in vec3 p;\nout vec2 uv;\n"
                   "void main() { gl_Position = vec4(p, 1); uv = vec2(p.x + 1.0, 1.0 - p.y) * 0.5; }\n";
  const char* ps = "#version 330 core\nuniform sampler2D t;\nin vec2 uv;\nout vec4 o;\n"
                   "void main() { o = texture(t, uv); }\n";
  auto sample = Program::Create({vs, ps, "sample"});
  if (!sample) return testing::AssertionFailure() << "the sampling program does not link";
  const float cover[] = {-1, 1, 0.5f, 3, 1, 0.5f, -1, -3, 0.5f};
  static const VertexLayout layout = VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3);
  device.SetProgram(sample.get());
  device.SetTexture(sample->SamplerUnit("t"), &picture, sampler);
  std::string error;
  const bool drawn = device.Draw({.layout = &layout, .vertexData = cover, .vertexDataBytes = sizeof cover, .count = 3}, &error);
  device.SetTexture(0, nullptr);
  device.SetProgram(nullptr);
  if (!drawn) return testing::AssertionFailure() << error;
  return testing::AssertionSuccess();
}

// A preview-sized target: drawn into, read back, then sampled while drawing the back buffer.
class RenderTargetTest : public DeviceTest, public testing::WithParamInterface<int> {};

TEST_P(RenderTargetTest, DrawReadAndSampleAnOffscreenTarget) {
  std::string error;
  auto target = RenderTarget::Create({.width = 60, .height = 60, .samples = GetParam()}, &error);
  ASSERT_TRUE(target) << error;
  device_->SetRenderTarget(target.get());
  ClearTo(0xFF2D32AA);
  const ColorVertex topHalf[] = {{-1, 1, 0.5f, kRed}, {1, 1, 0.5f, kRed}, {1, 0, 0.5f, kRed},
                                 {-1, 1, 0.5f, kRed}, {1, 0, 0.5f, kRed}, {-1, 0, 0.5f, kRed}};
  DrawColored(topHalf);
  device_->SetRenderTarget(nullptr);

  Image read{60, 60, std::vector<uint8_t>(60 * 64 * 4)};
  ASSERT_TRUE(target->Read(read.rgba.data(), 64 * 4, &error)) << error;  // padded rows
  auto pixel = [&](int x, int y) {
    const uint8_t* p = read.rgba.data() + (static_cast<size_t>(y) * 64 + x) * 4;
    return Rgba{p[0], p[1], p[2], p[3]};
  };
  EXPECT_TRUE(Near(pixel(30, 5), kRedPixel));
  EXPECT_TRUE(Near(pixel(30, 55), {0x2D, 0x32, 0xAA, 0xFF}));

  // The back buffer was left alone, and the target's texture samples right side up.
  ClearTo(kBlack);
  ASSERT_TRUE(DrawPictureOverFrame(*device_, target->texture(), {.address = TextureAddress::Clamp}));
  const Image frame = Frame();
  EXPECT_TRUE(Near(At(frame, kSize / 2, 2), kRedPixel));
  EXPECT_TRUE(Near(At(frame, kSize / 2, kSize - 3), {0x2D, 0x32, 0xAA, 0xFF}));
}

INSTANTIATE_TEST_SUITE_P(Samples, RenderTargetTest, testing::Values(0, 4));

// A picture drawn at a quarter of its size: the usual sampler takes the mip level that fits,
// a level-zero one the picture itself.
TEST_F(ResourcesTest, LevelZeroSamplersIgnoreTheMipLevels) {
  // White dots on black, one per 4 x 4 texels: level 2 is a sixteenth white everywhere, while
  // level 0 between four texels, one of them a dot, is a quarter white.
  constexpr int kPicture = 4 * kSize;
  std::vector<uint8_t> rgba(static_cast<size_t>(kPicture) * kPicture * 4, 0);
  for (int y = 1; y < kPicture; y += 4)
    for (int x = 1; x < kPicture; x += 4) std::fill_n(&rgba[(static_cast<size_t>(y) * kPicture + x) * 4], 4, 255);
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  std::string error;
  auto texture = Texture::Create({.width = kPicture, .height = kPicture, .rgba = rgba.data()}, &error);
  ASSERT_TRUE(texture) << error;
  for (bool levelZero : {false, true}) {
    ClearTo(kBlack);
    ASSERT_TRUE(DrawPictureOverFrame(*device_, *texture, {.levelZeroOnly = levelZero}));
    EXPECT_TRUE(Near(At(Frame(), kSize / 2, kSize / 2), levelZero ? Rgba{64, 64, 64, 255} : Rgba{16, 16, 16, 255}, 4))
        << (levelZero ? "level zero" : "mip levels");
  }
}

TEST_F(ResourcesTest, ResizeChangesTheFrameSize) {
  ASSERT_TRUE(device_->Resize(20, 10, nullptr));
  ClearTo(kRed);
  const Image frame = Frame();
  EXPECT_EQ(device_->width(), 20);
  EXPECT_EQ(device_->height(), 10);
  EXPECT_TRUE(Near(At(frame, 19, 9), kRedPixel));
  std::string error;
  EXPECT_FALSE(device_->Resize(0, 10, &error));
  EXPECT_FALSE(error.empty());
}

TEST_F(ResourcesTest, ReadFrameRefusesShortRows) {
  std::vector<uint8_t> pixels(kSize * kSize * 4);
  std::string error;
  EXPECT_FALSE(device_->ReadFrame(pixels.data(), kSize * 4 - 1, &error));
  EXPECT_THAT(error, HasSubstr("shorter"));
  EXPECT_FALSE(device_->ReadFrame(nullptr, kSize * 4, &error));
}

TEST(LiveObjectsTest, EveryObjectIsDeletedAfterShutdown) {
  {
    auto device = Device::Create({.width = 16, .height = 16}, nullptr);
    ASSERT_TRUE(device);
    auto buffer = Buffer::Create({.size = 64}, nullptr);
    auto texture = Texture::Create({.width = 4, .height = 4}, nullptr);
    auto target = RenderTarget::Create({.width = 8, .height = 8, .samples = 4}, nullptr);
    auto program = Program::Create({kColorVertexShader, kColorPixelShader, "color"});
    ASSERT_TRUE(buffer && texture && target && program);
    device->SetTexture(0, texture.get());  // makes a sampler
    for (GlObjectKind kind : {GlObjectKind::Context, GlObjectKind::Buffer, GlObjectKind::Texture,
                              GlObjectKind::Renderbuffer, GlObjectKind::Framebuffer, GlObjectKind::VertexArray,
                              GlObjectKind::Sampler, GlObjectKind::Program})
      EXPECT_GT(LiveGlObjects(kind), 0) << GlObjectKindName(kind);
    EXPECT_EQ(LiveGlObjects(GlObjectKind::Shader), 0) << "shaders outlived their link";
    device->SetTexture(0, nullptr);
  }
  for (size_t k = 0; k < kGlObjectKindCount; ++k)
    EXPECT_EQ(LiveGlObjects(static_cast<GlObjectKind>(k)), 0) << GlObjectKindName(static_cast<GlObjectKind>(k));
  EXPECT_EQ(LiveGlObjectsTotal(), 0);
}

}  // namespace
}  // namespace mirq::gfx::test
