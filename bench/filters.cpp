// The filter chain at 1080p, read back: a plane filling the view shows a 1920 x 1080 host
// frame, drawn plain and through a grey shade and a grey transit (the chain's cost is the
// difference); and a demo wipe of the default library, channel 1 into channel 2 through a
// transition map with its soft ramp and coloured edge, both channels fed 1080p host frames,
// with the default 4x multisampling and without.
// Run also with LP_NUM_THREADS=2 for a two-core machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "mirq/mirq.h"

namespace {

constexpr unsigned kWidth = 1920, kHeight = 1080;

std::vector<uint8_t> Frame(uint8_t shade) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
  for (size_t i = 0; i < rgba.size(); i += 4)
    rgba[i] = shade, rgba[i + 1] = static_cast<uint8_t>(i / 4 % kWidth / 8), rgba[i + 2] = 255 - shade, rgba[i + 3] = 255;
  return rgba;
}

// The effect frames of the demo library at 1080p with host frames on channels 1 and 2.
class Engine {
 public:
  Engine() {
    MirqSetApplicationFolder(std::filesystem::path(MIRQ_BENCH_LIBRARY).wstring().c_str());
    engine_->SetPixel(kWidth, kHeight);
    ok_ = engine_->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK;
    for (int channel = 1; ok_ && channel <= 2; ++channel)
      ok_ = engine_->SetChannelFrame(channel, frames_[channel - 1].data(), kWidth, kHeight, kWidth * 4) == S_OK;
  }
  ~Engine() {
    engine_->DeleteMirq();
    engine_->SetPixel(640, 480);
  }
  bool ok() const { return ok_; }
  CMirqInf* engine() { return engine_; }
  void RenderAndRead(int progress) {
    engine_->Render(0, progress, 0);
    engine_->ReadFrame(readBack_.data(), kWidth * 4);
    benchmark::DoNotOptimize(readBack_.data());
  }

 private:
  CMirqInf* engine_ = getMirq();
  bool ok_ = false;
  std::vector<uint8_t> frames_[2] = {Frame(60), Frame(200)};
  std::vector<uint8_t> readBack_ = std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4);
};

void BM_FilteredPicture1080p(benchmark::State& state) {
  Engine engine;
  CEffectInf* effect = engine.ok() ? engine.engine()->GetEffect() : nullptr;
  wchar_t plane[] = L"object\\Basic\\Plane.ZRO";
  CObjectInf* picture = effect ? effect->CreateObject(plane, nullptr) : nullptr;
  if (!picture) {
    state.SkipWithError("no GL device, or no plane in the library");
    return;
  }
  picture->SetMove({0, 0, 3.5f}, 0);
  picture->SetLightState(0);
  picture->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, 0);
  if (state.range(0) != 0) {
    CMediaInf* media = picture->GetMaterial(0)->GetMedia();
    media->AddFilterFx(FX_GREY_SHADE);
    media->AddFilterFx(FX_GREY_TRANSIT);
    auto* transit = static_cast<CGreyTransitShapeFxInf*>(media->GetFilterFxInf(1));
    transit->setGreyTransitTexPath(L"images\\Transition\\Iris.png");
    transit->SetGreyGentle(20, 0);
    transit->SetGreyEdge(0.04f, 0);
    transit->SetGreyEdgeColorFrame({255, 160, 0}, 0);
  }
  engine.RenderAndRead(0);  // links the programs and makes the work targets
  int progress = 0;
  for (auto _ : state) engine.RenderAndRead(progress++ % 101);
}
BENCHMARK(BM_FilteredPicture1080p)->ArgName("filters")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DemoWipe1080p(benchmark::State& state) {
  mirq::EngineCore().SetSamples(state.range(0) != 0 ? 4 : 1);
  Engine engine;
  mirq::EngineCore().SetSamples(4);
  if (!engine.ok() || engine.engine()->LoadEffect(L"effect\\Demo\\WipeRight.MIRQ") != S_OK) {
    state.SkipWithError("no GL device, or no demo wipe in the library");
    return;
  }
  engine.engine()->SetRenderEffect(engine.engine()->GetEffectNums() - 1);
  for (int progress = 0; progress <= 100; progress += 10) engine.RenderAndRead(progress);
  int progress = 0;
  for (auto _ : state) engine.RenderAndRead(progress++ % 101);
}
BENCHMARK(BM_DemoWipe1080p)->ArgName("msaa")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
