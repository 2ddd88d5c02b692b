// 1080p frames of two video-material planes (channels 1 and 2) showing 1080p host frames, read
// back: with both channels fed a new frame before every frame, and with the frames left as
// they are. The share of the uploads is the difference over the fed frame's time; the uploads
// alone are timed too, through the engine and by each way a texture can take them. Run also
// with LP_NUM_THREADS=2 for a two-core machine.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "gfx/streaming_texture.h"
#include "mirq/mirq.h"
#include "platform/paths.h"

namespace {

constexpr unsigned kWidth = 1920, kHeight = 1080;

struct LiveScene {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "mirq-bench-live";
  CMirqInf* engine = getMirq();
  std::vector<uint8_t> frames[2] = {std::vector<uint8_t>(kWidth * kHeight * 4, 90),
                                    std::vector<uint8_t>(kWidth * kHeight * 4, 200)};
  std::vector<uint8_t> readBack = std::vector<uint8_t>(kWidth * kHeight * 4);
  LiveScene() {
    std::filesystem::create_directories(root);
    mirq::SetApplicationFolder(mirq::FromFsPath(root));
    engine->SetPixel(kWidth, kHeight);
    engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
    engine->MakeObjectFile(L"plane", 1, 1, 4, 4.5f, 0, nullptr, L"plane.ZRO");
    CEffectInf* effect = engine->GetEffect();
    for (int channel = 0; channel < 2; ++channel) {
      wchar_t path[] = L"plane.ZRO";
      CObjectInf* plane = effect->CreateObject(path, nullptr);
      plane->SetMove({channel ? 2.0f : -2.0f, 0, 5}, 0);
      plane->SetMaterialType(0, MATERIAL_VIDEO, {1, 1, 1, 1}, nullptr, channel);
      // Both runs draw host frames; only the fed one replaces them before every frame.
      engine->SetChannelFrame(channel + 1, frames[channel].data(), kWidth, kHeight, kWidth * 4);
    }
  }
  ~LiveScene() {
    engine->DeleteMirq();
    std::filesystem::remove_all(root);
  }
};

LiveScene& Scene() {
  static LiveScene scene;
  return scene;
}

void BM_FrameWithTwoLiveChannels(benchmark::State& state) {
  LiveScene& scene = Scene();
  const bool feed = state.range(0) != 0;
  int progress = 0;
  for (auto _ : state) {
    if (feed)
      for (int channel = 1; channel <= 2; ++channel)
        scene.engine->SetChannelFrame(channel, scene.frames[channel - 1].data(), kWidth, kHeight, kWidth * 4);
    scene.engine->Render(0, progress++ % 101, 0);
    scene.engine->ReadFrame(scene.readBack.data(), kWidth * 4);
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithTwoLiveChannels)->ArgName("fed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadOnly(benchmark::State& state) {
  LiveScene& scene = Scene();
  for (auto _ : state)
    for (int channel = 1; channel <= 2; ++channel)
      scene.engine->SetChannelFrame(channel, scene.frames[channel - 1].data(), kWidth, kHeight, kWidth * 4);
}
BENCHMARK(BM_UploadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// Two frames into two textures of the engine's context, through the unpack buffer (0) or
// straight (1); the engine takes the second on a software rasteriser.
void BM_TextureUpload(benchmark::State& state) {
  LiveScene& scene = Scene();
  const auto upload = state.range(0) ? mirq::gfx::StreamingUpload::Direct : mirq::gfx::StreamingUpload::UnpackBuffer;
  std::unique_ptr<mirq::gfx::StreamingTexture> textures[2];
  for (auto& texture : textures) texture = mirq::gfx::StreamingTexture::Create(kWidth, kHeight, upload, nullptr);
  if (!textures[0] || !textures[1]) {
    state.SkipWithError("no streaming texture");
    return;
  }
  for (auto _ : state)
    for (int i = 0; i < 2; ++i) textures[i]->Upload(scene.frames[i].data(), kWidth * 4);
}
BENCHMARK(BM_TextureUpload)->ArgName("direct")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
