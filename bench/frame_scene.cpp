// A reference scene in the effect's view at 1920 x 1080 with read-back, beside a bare
// full-screen textured quad drawn and read back on the same GL layer. Run with and without
// multisampling (argument 1 / 0), and with LP_NUM_THREADS=2 to see a two-core machine.
// On a shared machine the quad's time swings from run to run more than the scene's; compare
// medians of interleaved runs (--benchmark_repetitions=8 --benchmark_enable_random_interleaving).
//
// The scene: a textured plane of 64 x 48 cells, ten mesh objects in a hierarchy, one light of
// each type and a camera moving on a keyed path. With the second argument 1 the plane also
// ripples and peels. WorkingCopy is what those two cost the CPU in each such frame: the
// plane's working copy refreshed, rippled, peeled and bounded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "gfx/embedded_shaders.h"
#include "gfx/fragment_library.h"
#include "gfx/image_codec.h"
#include "gfx/texture.h"
#include "files/object_file_writer.h"
#include "mirq/mirq.h"
#include "platform/paths.h"
#include "scene/mesh_data.h"
#include "scene/object_core.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

mirq::gfx::Image Checker(int size) {
  mirq::gfx::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      uint8_t* p = &image.rgba[(static_cast<size_t>(y) * size + x) * 4];
      bool dark = ((x / 32) + (y / 32)) % 2;
      p[0] = dark ? 40 : 230, p[1] = dark ? 90 : 200, p[2] = dark ? 160 : 60, p[3] = 255;
    }
  return image;
}

struct SceneFolder {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "mirq-bench-scene";
  SceneFolder() {
    std::filesystem::create_directories(root);
    auto picture = mirq::gfx::EncodePng(Checker(512));
    std::FILE* f = std::fopen((root / "checker.png").c_str(), "wb");
    std::fwrite(picture.data(), 1, picture.size(), f);
    std::fclose(f);
    mirq::SetApplicationFolder(mirq::FromFsPath(root));
    mirq::ObjectFileContent plane;
    plane.parts.resize(1);
    plane.parts[0].texture = mirq::FromFsPath(root / "checker.png");
    plane.parts[0].vertices = mirq::PlaneVertices(64, 48, 8, 6);
    mirq::WriteObjectFile(L"plane.ZRO", plane);
    mirq::ObjectFileContent tile = plane;
    tile.parts[0].vertices = mirq::PlaneVertices(2, 2, 0.6f, 0.6f);
    tile.parts[0].material.Diffuse = {0.9f, 0.4f, 0.2f, 1};
    mirq::WriteObjectFile(L"tile.ZRO", tile);
  }
  ~SceneFolder() { std::filesystem::remove_all(root); }
};

void BuildScene(CEffectInf* effect, bool shapeEffects) {
  wchar_t plane[] = L"plane.ZRO", tile[] = L"tile.ZRO";
  CObjectInf* background = effect->CreateObject(plane, nullptr);
  background->SetMove({0, 0, 6}, 0);
  if (shapeEffects) {
    background->AddShapeFx(FX_RIPPLE);
    background->AddShapeFx(FX_PEEL);
  }
  CObjectInf* parent = nullptr;
  for (int i = 0; i < 10; ++i) {
    CObjectInf* object = effect->CreateObject(tile, parent);
    object->CreatePathFrame(0);
    object->SetMove({i == 0 ? -2.5f : 0.55f, 0.3f, -0.1f}, 0);
    object->SetRotate({0, 0, 20}, 100);
    parent = object;
  }
  for (LIGHT_TYPE type : {LIGHT_DIRECTIONAL, LIGHT_POINT, LIGHT_SPOT}) {
    CLightInf* light = effect->AddLight(nullptr);
    light->SetLightType(type);
    light->SetMove({0, 1, 2}, 0);
    light->SetAttenuation(5, 0);
  }
  CCameraInf* camera = effect->GetCamera();
  camera->CreatePathFrame(0);
  camera->SetMove({-1, 0.5f, -1}, 0);
  camera->SetMove({1, -0.5f, 0}, 100);
}

void SceneFrame(benchmark::State& state) {
  SceneFolder folder;
  CMirqInf* engine = getMirq();
  engine->SetPixel(kWidth, kHeight);
  mirq::EngineCore().setMultisample(state.range(0) != 0);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    state.SkipWithError("no GL device");
    return;
  }
  BuildScene(engine->GetEffect(), state.range(1) != 0);
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  int progress = 0;
  for (auto _ : state) {
    engine->Render(0, progress, 0);
    engine->ReadFrame(frame.data(), kWidth * 4);
    progress = (progress + 1) % 101;
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
  mirq::EngineCore().setMultisample(true);
}

void WorkingCopy(benchmark::State& state) {
  SceneFolder folder;
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 48);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    state.SkipWithError("no GL device");
    return;
  }
  wchar_t plane[] = L"plane.ZRO";
  CObjectInf* object = engine->GetEffect()->CreateObject(plane, nullptr);
  object->AddShapeFx(FX_RIPPLE);
  object->AddShapeFx(FX_PEEL);
  int progress = 0;
  for (auto _ : state) {
    object->core()->RefreshVertices(static_cast<float>(progress) / 100);
    progress = (progress + 1) % 101;
  }
  state.counters["vertices"] = static_cast<double>(object->core()->workingParts()[0].plain.size());
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

void BareQuad(benchmark::State& state) {
  std::string error;
  auto device = mirq::gfx::Device::Create({.width = kWidth, .height = kHeight, .noMultisample = state.range(0) == 0}, &error);
  if (!device) {
    state.SkipWithError(error.c_str());
    return;
  }
  mirq::gfx::Image checker = Checker(512);
  auto texture = mirq::gfx::Texture::Create({.width = 512, .height = 512, .rgba = checker.rgba.data()}, &error);
  mirq::gfx::FragmentLibrary library;
  library.AddSource(mirq::gfx::EmbeddedShader(128), "shader 128", &error);
  const std::string_view chain[] = {"BasicDataVSFragment", "BasicRenderVSFragment"};
  mirq::gfx::Program* program = library.Link(chain, "RenderWithNoLightPS");
  if (!texture || !program) {
    state.SkipWithError("no textured program");
    return;
  }
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  for (const char* name : {"g_mWorld", "g_mWorldViewProjection", "g_materialWorld"}) program->SetMatrix(name, identity);
  program->SetFloat("mAlpha", 1);
  program->SetBool("useTex", true);
  program->SetInt("render_face", 1);
  program->SetVector("g_CutOut", D3DXVECTOR4(0, 1, 0, 1));
  const MeshVertex quad[] = {{-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, 1, 0.5f, 0, 0, -1, 1, 0},  {1, -1, 0.5f, 0, 0, -1, 1, 1},
                             {-1, 1, 0.5f, 0, 0, -1, 0, 0}, {1, -1, 0.5f, 0, 0, -1, 1, 1}, {-1, -1, 0.5f, 0, 0, -1, 0, 1}};
  mirq::gfx::VertexLayout layout;
  layout.Add(mirq::gfx::VertexSemantic::Position, mirq::gfx::AttributeFormat::Float3)
      .Add(mirq::gfx::VertexSemantic::Normal, mirq::gfx::AttributeFormat::Float3)
      .Add(mirq::gfx::VertexSemantic::TexCoord0, mirq::gfx::AttributeFormat::Float2);
  std::vector<uint8_t> frame(static_cast<size_t>(kWidth) * kHeight * 4);
  for (auto _ : state) {
    device->Clear({.argb = 0xFF000000});
    device->SetProgram(program);
    device->SetTexture(program->SamplerUnit("MeshTextureSampler"), texture.get());
    device->Draw({.layout = &layout, .vertexData = quad, .vertexDataBytes = sizeof quad, .count = 6});
    device->Present(0, nullptr);
    device->ReadFrame(frame.data(), kWidth * 4, nullptr);
    benchmark::DoNotOptimize(frame.data());
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  program = nullptr;
  texture.reset();
}

}  // namespace

BENCHMARK(SceneFrame)->ArgsProduct({{1, 0}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WorkingCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BareQuad)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
