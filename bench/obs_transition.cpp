// A Mirq transition inside libobs against the engine alone, per 1080p frame (target: within
// 1.5x). The engine alone takes two channel frames from memory, renders and reads back; the
// transition also has OBS render both scenes, reads them back from OBS's context, and hands the
// engine's frame back as a texture. The copies between the two contexts are timed on their own:
// without a GPU they pass through memory, where a GPU would share EGL images instead.
#include <benchmark/benchmark.h>
#include <mirq/mirq.h>
#include <obs.h>

#include <memory>
#include <string>
#include <vector>

#include "obs/obs_host.h"

namespace {

constexpr uint32_t kWidth = 1920, kHeight = 1080;
constexpr const wchar_t* kEffect = L"effect\\Demo\\PagePeel.MIRQ";

mirq::test::Rgba Picture(uint8_t shade) {
  return {kWidth, kHeight, std::vector<uint8_t>(size_t{kWidth} * kHeight * 4, shade)};
}

// Runs before OBS starts: the module's thread takes the engine over afterwards.
void EngineAlone(benchmark::State& state) {
  CMirqInf* engine = getMirq();
  MirqSetApplicationFolder(L"" MIRQ_BENCH_LIBRARY);
  engine->SetPixel(kWidth, kHeight);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK || engine->LoadEffect(kEffect) != S_OK)
    return state.SkipWithError("no engine or no effect");
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  const mirq::test::Rgba scenes[2] = {Picture(60), Picture(200)};
  std::vector<uint8_t> frame(size_t{kWidth} * kHeight * 4);
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) engine->SetChannelFrame(i + 1, scenes[i].pixels.data(), kWidth, kHeight, kWidth * 4);
    engine->RenderAt(0, 50.5f, 0);
    engine->ReadFrame(frame.data(), kWidth * 4);
  }
  engine->DeleteMirq();
}
BENCHMARK(EngineAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

struct ObsScenes {
  std::unique_ptr<mirq::test::ObsHost> host;
  obs_source_t *a = nullptr, *b = nullptr, *transition = nullptr;
  gs_texrender_t* target = nullptr;

  explicit ObsScenes(std::string& why) : host(mirq::test::ObsHost::Start(kWidth, kHeight, 30, why)) {
    if (!host) return;
    a = host->ImageSource("first", Picture(60));
    b = host->ImageSource("second", Picture(200));
    obs_data_t* settings = obs_data_create();
    obs_data_set_string(settings, "library", MIRQ_BENCH_LIBRARY);
    obs_data_set_string(settings, "effect", "effect\\Demo\\PagePeel.MIRQ");
    transition = obs_source_create("mirq_transition", "Mirq", settings, nullptr);
    obs_data_release(settings);
    obs_transition_set(transition, a);
    obs_transition_start(transition, OBS_TRANSITION_MODE_MANUAL, 0, b);
    obs_transition_set_manual_time(transition, 0.505f);
    host->FrameAfter(3);  // OBS's tick has taken the time over
    obs_enter_graphics();
    target = gs_texrender_create(GS_RGBA, GS_ZS_NONE);
    obs_leave_graphics();
  }
  ~ObsScenes() {
    obs_enter_graphics();
    gs_texrender_destroy(target);
    obs_leave_graphics();
    for (obs_source_t* source : {transition, a, b}) obs_source_release(source);
  }
};

// One frame of the transition as OBS's video thread draws it, into a 1080p target.
void TransitionInObs(benchmark::State& state) {
  std::string why;
  ObsScenes obs(why);
  if (!obs.host) return state.SkipWithError(why.c_str());
  for (auto _ : state) {
    obs_enter_graphics();
    gs_texrender_reset(obs.target);
    if (gs_texrender_begin(obs.target, kWidth, kHeight)) {
      gs_ortho(0.0f, float(kWidth), 0.0f, float(kHeight), -100.0f, 100.0f);
      obs_source_video_render(obs.transition);
      gs_texrender_end(obs.target);
    }
    obs_leave_graphics();
  }
}
BENCHMARK(TransitionInObs)->Unit(benchmark::kMillisecond)->UseRealTime();

// The copies alone: both scenes out of OBS's context into memory, the engine's frame back in.
void CopiesBetweenContexts(benchmark::State& state) {
  std::string why;
  ObsScenes obs(why);
  if (!obs.host) return state.SkipWithError(why.c_str());
  const mirq::test::Rgba picture = Picture(120);
  obs_enter_graphics();
  gs_texture_t* scenes[2] = {gs_texture_create(kWidth, kHeight, GS_RGBA, 1, nullptr, GS_DYNAMIC),
                             gs_texture_create(kWidth, kHeight, GS_RGBA, 1, nullptr, GS_DYNAMIC)};
  gs_texture_t* frame = gs_texture_create(kWidth, kHeight, GS_RGBA, 1, nullptr, GS_DYNAMIC);
  gs_stagesurf_t* stages[2] = {gs_stagesurface_create(kWidth, kHeight, GS_RGBA),
                               gs_stagesurface_create(kWidth, kHeight, GS_RGBA)};
  for (gs_texture_t* scene : scenes) gs_texture_set_image(scene, picture.pixels.data(), kWidth * 4, false);
  obs_leave_graphics();
  for (auto _ : state) {
    obs_enter_graphics();
    for (int i = 0; i < 2; ++i) gs_stage_texture(stages[i], scenes[i]);
    for (gs_stagesurf_t* stage : stages) {
      uint8_t* data = nullptr;
      uint32_t rowBytes = 0;
      if (gs_stagesurface_map(stage, &data, &rowBytes)) {
        benchmark::DoNotOptimize(data[0]);
        gs_stagesurface_unmap(stage);
      }
    }
    gs_texture_set_image(frame, picture.pixels.data(), kWidth * 4, false);
    obs_leave_graphics();
  }
  obs_enter_graphics();
  for (gs_stagesurf_t* stage : stages) gs_stagesurface_destroy(stage);
  for (gs_texture_t* texture : {scenes[0], scenes[1], frame}) gs_texture_destroy(texture);
  obs_leave_graphics();
}
BENCHMARK(CopiesBetweenContexts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
