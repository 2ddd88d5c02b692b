// Live frames reach the texture texel for texel by either upload, whatever the host's row
// stride; each frame replaces the last, however many textures the upload takes turns with, and
// a refused frame leaves the last one shown.
#include <string>
#include <vector>

#include "device_fixture.h"
#include "gfx/streaming_texture.h"

namespace mirq::gfx::test {
namespace {

constexpr int kTexWidth = 8, kTexHeight = 4;

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 3) in vec2 a_TexCoord0;
out vec2 v_TexCoord;
void main() { gl_Position = vec4(a_Position, 1.0); v_TexCoord = a_TexCoord0; }
)";
const char* const kPixelShader = R"(#version 330 core
uniform sampler2D u_Texture;
in vec2 v_TexCoord;
out vec4 o_Color;
void main() { o_Color = texture(u_Texture, v_TexCoord); }
)";

// Every texel its own colour; seed tells frames apart. Bytes past a row are 0xEE.
std::vector<uint8_t> HostFrame(uint32_t rowBytes, uint8_t seed) {
  std::vector<uint8_t> rgba(static_cast<size_t>(rowBytes) * kTexHeight, 0xEE);
  for (int y = 0; y < kTexHeight; ++y)
    for (int x = 0; x < kTexWidth; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>(y) * rowBytes + static_cast<size_t>(x) * 4];
      p[0] = static_cast<uint8_t>(x * 30), p[1] = static_cast<uint8_t>(y * 60), p[2] = seed, p[3] = 255;
    }
  return rgba;
}

struct UploadCase {
  const char* name;
  StreamingUpload upload;
  uint32_t rowBytes;
};

class StreamingTextureTest : public DeviceTest, public testing::WithParamInterface<UploadCase> {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    program_ = Program::Create({kVertexShader, kPixelShader, "textured"});
    ASSERT_TRUE(program_);
  }
  void TearDown() override {
    program_.reset();
    DeviceTest::TearDown();
  }

  // Draws the texture over the whole back buffer, a texel to a 4 x 8 block of pixels.
  Image Show(const StreamingTexture& texture) {
    struct Vertex {
      float x, y, z, u, v;
    };
    const Vertex quad[] = {{-1, 1, 0.5f, 0, 0}, {1, 1, 0.5f, 1, 0}, {-1, -1, 0.5f, 0, 1},
                           {1, 1, 0.5f, 1, 0},  {1, -1, 0.5f, 1, 1}, {-1, -1, 0.5f, 0, 1}};
    const VertexLayout layout = VertexLayout{}.Add(VertexSemantic::Position, AttributeFormat::Float3)
                                    .Add(VertexSemantic::TexCoord0, AttributeFormat::Float2);
    ClearTo(kBlack);
    device_->SetProgram(program_.get());
    device_->SetTexture(program_->SamplerUnit("u_Texture"), &texture.texture(),
                        {.filter = TextureFilter::Point, .address = TextureAddress::Clamp});
    EXPECT_TRUE(device_->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6}));
    device_->SetTexture(0, nullptr);
    return Frame();
  }

  void ExpectShows(const Image& frame, uint8_t seed) {
    for (int y = 0; y < kTexHeight; ++y)
      for (int x = 0; x < kTexWidth; ++x)
        EXPECT_EQ(At(frame, x * 4 + 2, y * 8 + 4), (Rgba{x * 30, y * 60, seed, 255})) << "texel " << x << ", " << y;
  }

  std::unique_ptr<Program> program_;
};

TEST_P(StreamingTextureTest, ShowsEachFrameTexelForTexel) {
  const UploadCase& c = GetParam();
  std::string error;
  auto texture = StreamingTexture::Create(kTexWidth, kTexHeight, c.upload, &error);
  ASSERT_TRUE(texture) << error;
  for (const uint8_t seed : {10, 200, 77}) {
    ASSERT_TRUE(texture->Upload(HostFrame(c.rowBytes, seed).data(), c.rowBytes));
    ExpectShows(Show(*texture), seed);
  }
  EXPECT_FALSE(texture->Upload(HostFrame(c.rowBytes, 1).data(), kTexWidth * 4 - 1)) << "short rows";
  EXPECT_FALSE(texture->Upload(nullptr, c.rowBytes)) << "no pixels";
  ExpectShows(Show(*texture), 77);
}

INSTANTIATE_TEST_SUITE_P(
    Uploads, StreamingTextureTest,
    testing::Values(UploadCase{"BufferTight", StreamingUpload::UnpackBuffer, kTexWidth * 4},
                    UploadCase{"BufferPadded", StreamingUpload::UnpackBuffer, kTexWidth * 4 + 12},
                    UploadCase{"BufferOddStride", StreamingUpload::UnpackBuffer, kTexWidth * 4 + 3},
                    UploadCase{"DirectTight", StreamingUpload::Direct, kTexWidth * 4},
                    UploadCase{"DirectPadded", StreamingUpload::Direct, kTexWidth * 4 + 12},
                    UploadCase{"DirectOddStride", StreamingUpload::Direct, kTexWidth * 4 + 3}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace mirq::gfx::test
