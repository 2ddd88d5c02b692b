// What the anisotropy limit of a device costs and what it shows: a checkered floor receding
// from the eye at 640 x 360, its sampler asking for 8x as object samplers do, drawn on devices
// limited to 8x (what a GPU gives), 2x and 1x (what a software rasteriser gets by default).
// Each frame is compared with the 8x one: mean_abs_diff is the mean difference per channel
// (0..255), pixels_off is the share of pixels with a channel more than 16 apart, and
// sharpness is the mean difference between neighbouring pixels relative to the 8x frame's.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/fragment_library.h"
#include "gfx/texture.h"
#include "render/frame_context.h"
#include "scene/mesh_data.h"

namespace {

constexpr int kWidth = 640, kHeight = 360;
constexpr int kReferenceLimit = 8;

std::vector<uint8_t> Checker(int size) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
      const bool dark = ((x / 8) + (y / 8)) % 2;
      p[0] = dark ? 20 : 235, p[1] = dark ? 40 : 220, p[2] = dark ? 90 : 120, p[3] = 255;
    }
  return rgba;
}

double Sharpness(const std::vector<uint8_t>& frame) {
  double sum = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 1; x < kWidth; ++x)
      for (int c = 0; c < 3; ++c) {
        const size_t at = (static_cast<size_t>(y) * kWidth + x) * 4 + c;
        sum += std::abs(frame[at] - frame[at - 4]);
      }
  return sum;
}

std::vector<uint8_t>& ReferenceFrame() {
  static std::vector<uint8_t> frame;
  return frame;
}

void ObliqueFloor(benchmark::State& state) {
  const int limit = static_cast<int>(state.range(0));
  std::string error;
  auto device = mirq::gfx::Device::Create(
      {.width = kWidth, .height = kHeight, .noMultisample = true, .anisotropyLimit = limit}, &error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  const std::vector<uint8_t> checker = Checker(256);
  auto texture = mirq::gfx::Texture::Create({.width = 256, .height = 256, .rgba = checker.data()}, &error);
  mirq::gfx::FragmentLibrary library;
  library.AddSource(mirq::gfx::EmbeddedShader(128), "shader 128", &error);
  const std::string_view chain[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
  mirq::gfx::Program* program = library.Link(chain, "RenderWithNoLightPS");
  if (!texture || !program) {
    state.SkipWithError("no textured program");
    return;
  }
  D3DXMATRIX identity, projection;
  D3DXMatrixIdentity(&identity);
  D3DXMatrixPerspectiveFovLH(&projection, D3DX_PI / 4, static_cast<float>(kWidth) / kHeight, 0.1f, 1000.0f);
  program->SetMatrix("g_mWorld", identity);
  program->SetMatrix("g_mWorldViewProjection", projection);
  program->SetMatrix("g_materialWorld", identity);
  program->SetFloat("mAlpha", 1);
  program->SetBool("useTex", true);
  program->SetInt("render_face", 1);
  // The floor repeats the picture: no cut-out.
  program->SetVector("g_CutOut", D3DXVECTOR4(-1e9f, 1e9f, -1e9f, 1e9f));
  // A floor one unit below the eye, from just in front of it to far away, the picture
  // repeated 4 times across and 64 times along.
  const float nearZ = 0.5f, farZ = 60.0f, side = 4.0f, y = -1.0f;
  const MeshVertex floor[] = {{-side, y, farZ, 0, 1, 0, 0, 0},  {side, y, farZ, 0, 1, 0, 4, 0},
                              {side, y, nearZ, 0, 1, 0, 4, 64}, {-side, y, farZ, 0, 1, 0, 0, 0},
                              {side, y, nearZ, 0, 1, 0, 4, 64}, {-side, y, nearZ, 0, 1, 0, 0, 64}};
  const mirq::gfx::SamplerDesc sampler{.filter = mirq::gfx::TextureFilter::Linear, .maxAnisotropy = kReferenceLimit};
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  for (auto _ : state) {
    device->Clear({.argb = 0xFF000000});
    device->SetProgram(program);
    device->SetTexture(program->SamplerUnit("MeshTextureSampler"), texture.get(), sampler);
    device->SetCull(mirq::gfx::CullMode::None);
    device->Draw({.layout = &mirq::MeshVertexLayout(), .vertexData = floor, .vertexDataBytes = sizeof floor, .count = 6});
    device->Present(0, nullptr);
    device->ReadFrame(frame.data(), kWidth * 4, nullptr);
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["granted"] = device->anisotropyLimit();
  if (limit == kReferenceLimit) ReferenceFrame() = frame;
  const std::vector<uint8_t>& reference = ReferenceFrame();
  if (reference.size() == frame.size()) {
    double sum = 0;
    size_t off = 0;
    for (size_t p = 0; p < frame.size(); p += 4) {
      bool far = false;
      for (size_t c = 0; c < 3; ++c) {
        const int d = std::abs(frame[p + c] - reference[p + c]);
        sum += d;
        far = far || d > 16;
      }
      off += far ? 1 : 0;
    }
    state.counters["mean_abs_diff"] = sum / (static_cast<double>(frame.size()) / 4 * 3);
    state.counters["pixels_off"] = static_cast<double>(off) / (static_cast<double>(frame.size()) / 4);
    state.counters["sharpness"] = Sharpness(frame) / Sharpness(reference);
  }
  device->SetProgram(nullptr);
}

}  // namespace

// The 8x frame first: the others are compared with it.
BENCHMARK(ObliqueFloor)->Arg(kReferenceLimit)->Arg(2)->Arg(1)->ArgName("limit")->Unit(benchmark::kMillisecond)->UseRealTime();
