// mirq edit's frame against mirq view's on an effect of 100 boxes, each drawn in its own Xvfb
// window: the whole frame and the part of it the side panel takes (building and drawing the
// controls). The editor's panel lists all 100 objects and their tracks' keys.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "mirq/mirq.h"
#include "support/x_server.h"

namespace {

constexpr int kFrames = 120;

struct HundredBoxes {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "mirq-bench-editor" / "Boxes.MIRQ";
  HundredBoxes() {
    std::filesystem::create_directories(file.parent_path());
    MirqSetApplicationFolder((std::filesystem::path(MIRQ_DEFAULT_LIBRARY) / "").wstring().c_str());
    CMirqInf* engine = getMirq();
    engine->SetPixel(64, 36);
    engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
    CEffectInf* effect = engine->GetEffect();
    effect->AddLight(nullptr);
    for (int i = 0; i < 100; ++i) {
      wchar_t path[] = L"object\\Basic\\Box.ZRO";
      CObjectInf* box = effect->CreateObject(path, nullptr);
      box->SetScale({0.3f, 0.3f, 0.3f}, 0);
      box->CreatePathFrame(100);
      box->SetMove({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 12}, 0);
      box->SetRotate({0, 90, 0}, 100);
    }
    engine->SaveEffect(file.wstring().c_str(), 0);
    engine->DeleteMirq();
  }
  ~HundredBoxes() { std::filesystem::remove_all(file.parent_path()); }
};

// Runs the tool's window for kFrames frames; false when it printed no measurement.
bool Measure(const std::string& command, const std::string& effect, double& frameMs, double& panelMs) {
  const std::string line = std::string(MIRQ_TOOL) + " " + command + " '" + effect + "' --library '" +
                           MIRQ_DEFAULT_LIBRARY + "' --measure " + std::to_string(kFrames);
  const std::unique_ptr<FILE, int (*)(FILE*)> out(popen(line.c_str(), "r"), pclose);
  if (!out) return false;
  int frames = 0;
  return std::fscanf(out.get(), "%d frames: %lf ms a frame, %lf ms", &frames, &frameMs, &panelMs) == 3;
}

void Window(benchmark::State& state, const char* command) {
  static const HundredBoxes boxes;
  const auto server = mirq::test::XServer::Start(mirq::test::XServer::Use::kXvfb, "1280x800x24");
  if (!server) return state.SkipWithError("no Xvfb");
  for (auto _ : state) {
    double frameMs = 0, panelMs = 0;
    if (!Measure(command, boxes.file.string(), frameMs, panelMs)) return state.SkipWithError("no measurement");
    state.SetIterationTime(frameMs / 1000);
    state.counters["panel_ms"] = panelMs;
  }
}

void BM_ViewFrame(benchmark::State& state) { Window(state, "view"); }
void BM_EditFrame(benchmark::State& state) { Window(state, "edit"); }

BENCHMARK(BM_ViewFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
