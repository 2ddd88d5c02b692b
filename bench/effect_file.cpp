// Saving and loading an effect of 100 mesh objects made from 5 object files, 7 lights and
// keyed tracks, with and without the files packed in (argument 1 / 0), and the preview's share
// of a save on its own. LoadEffect loads beside the effect that saved it, whose meshes stay
// cached; LoadEffectAlone loads with no mesh cached. RawRead reads the bytes a load reads (the
// effect file and, unpacked, each object file once) with plain freads: the floor a load is
// measured against.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "mirq/mirq.h"
#include "platform/paths.h"
#include "render/effect_preview.h"

namespace {

class BenchLibrary {
 public:
  BenchLibrary() {
    std::filesystem::create_directories(root_);
    mirq::SetApplicationFolder(mirq::FromFsPath(root_));
    for (int i = 0; i < 5; ++i) {
      mirq::ObjectFileContent content;
      content.parts.resize(1);
      content.parts[0].vertices = mirq::PlaneVertices(16 + i, 12, 1, 1);
      mirq::WriteObjectFile(L"shape" + std::to_wstring(i) + L".ZRO", content);
    }
    CMirqInf* engine = getMirq();
    engine->SetPixel(320, 240);
    engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
    CEffectInf* effect = engine->GetEffect();
    CObjectInf* parent = nullptr;
    for (int i = 0; i < 100; ++i) {
      std::wstring path = L"shape" + std::to_wstring(i % 5) + L".ZRO";
      CObjectInf* object = effect->CreateObject(path.data(), i % 10 == 0 ? nullptr : parent);
      object->CreatePathFrame(0);
      object->SetMove({0.1f * static_cast<float>(i % 10), 0, 0}, 100);
      object->CreateAlphaFrame(50);
      object->SetAlphaFrame(0.5f, 50);
      if (i % 10 == 0) parent = object;
    }
    for (int i = 0; i < 7; ++i) {
      CLightInf* light = effect->AddLight(nullptr);
      light->SetLightType(static_cast<LIGHT_TYPE>(i % 3));
      light->CreateBrightnessFrame(0);
      light->SetBrightness(20, 100);
    }
  }
  ~BenchLibrary() {
    getMirq()->DeleteMirq();
    getMirq()->SetPixel(640, 480);
    std::filesystem::remove_all(root_);
  }

 const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_ = std::filesystem::temp_directory_path() / "mirq-bench-effect";
};

BenchLibrary& Library() {
  static BenchLibrary library;
  return library;
}

void SaveEffect(benchmark::State& state) {
  Library();
  for (auto _ : state) benchmark::DoNotOptimize(getMirq()->SaveEffect(L"bench", static_cast<int>(state.range(0))));
}

void LoadEffect(benchmark::State& state) {
  Library();
  CMirqInf* engine = getMirq();
  engine->SaveEffect(L"bench", static_cast<int>(state.range(0)));
  for (auto _ : state) {
    if (engine->LoadEffect(L"bench.MIRQ") != S_OK) state.SkipWithError("load failed");
    state.PauseTiming();
    while (engine->GetEffectNums() > 1) {
      engine->SetRenderEffect(engine->GetEffectNums() - 1);
      engine->DelEffect(engine->GetEffect());
    }
    engine->SetRenderEffect(0);
    state.ResumeTiming();
  }
}

// The same load with no other effect holding the meshes, as when a session opens its first
// effect: every object file is read. Runs last, as it empties the effect the others save.
void LoadEffectAlone(benchmark::State& state) {
  Library();
  CMirqInf* engine = getMirq();
  static const bool saved = engine->SaveEffect(L"alone0", 0) == S_OK && engine->SaveEffect(L"alone1", 1) == S_OK &&
                            engine->NewProject() == S_OK;
  const std::wstring path = L"alone" + std::to_wstring(state.range(0)) + L".MIRQ";
  for (auto _ : state) {
    if (!saved || engine->LoadEffect(path.c_str()) != S_OK) state.SkipWithError("load failed");
    state.PauseTiming();
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    state.counters["objects"] = engine->GetEffect()->GetNumObject();
    engine->DelEffect(engine->GetEffect());
    engine->SetRenderEffect(0);
    state.ResumeTiming();
  }
}

void RawRead(benchmark::State& state) {
  const std::filesystem::path& root = Library().root();
  const bool packed = state.range(0) != 0;
  getMirq()->SaveEffect(L"bench", packed ? 1 : 0);
  std::vector<std::filesystem::path> files{root / "bench.MIRQ"};
  for (int i = 0; i < 5 && !packed; ++i) files.push_back(root / ("shape" + std::to_string(i) + ".ZRO"));
  std::vector<char> bytes;
  for (auto _ : state) {
    for (const auto& path : files) {
      std::FILE* f = std::fopen(path.c_str(), "rb");
      if (!f) {
        state.SkipWithError("no file");
        return;
      }
      std::fseek(f, 0, SEEK_END);
      bytes.resize(static_cast<size_t>(std::ftell(f)));
      std::fseek(f, 0, SEEK_SET);
      benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), f));
      std::fclose(f);
    }
  }
}

void PreviewOfASave(benchmark::State& state) {
  Library();
  CMirqCore& core = mirq::EngineCore();
  for (auto _ : state) benchmark::DoNotOptimize(mirq::RenderEffectPreview(core, *core.CurrentEffect()));
}

}  // namespace

BENCHMARK(SaveEffect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEffect)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(RawRead)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PreviewOfASave)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadEffectAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
