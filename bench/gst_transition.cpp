// 1080p frames of a transition drawn by the mirqtransition element, pushed and pulled through
// GStreamer's harness, against the engine's own rate for the same effect: both channels fed
// a frame, the frame drawn and read back. The element should keep 80 % of the engine's rate.
#include <benchmark/benchmark.h>
#include <gst/check/gstharness.h>
#include <gst/gst.h>
#include <mirq/mirq.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr unsigned kWidth = 1920, kHeight = 1080;
constexpr const char* kEffect = "effect/Demo/PagePeel.MIRQ";
constexpr GstClockTime kFrame = GST_SECOND / 25;

std::vector<uint8_t> Frame(uint8_t shade) { return std::vector<uint8_t>(kWidth * kHeight * 4, shade); }

void BM_EngineRenderAndRead(benchmark::State& state) {
  const std::string library = MIRQ_BENCH_LIBRARY "/";
  MirqSetApplicationFolder(std::wstring(library.begin(), library.end()).c_str());
  auto engine = std::make_unique<CMirqInf>();
  engine->SetPixel(kWidth, kHeight);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK || engine->LoadEffect(L"effect\\Demo\\PagePeel.MIRQ") != S_OK) {
    state.SkipWithError("no engine or no effect");
    return;
  }
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  const std::vector<uint8_t> channels[2] = {Frame(60), Frame(200)};
  std::vector<uint8_t> out(kWidth * kHeight * 4);
  for (auto _ : state) {
    for (int channel = 1; channel <= 2; ++channel)
      engine->SetChannelFrame(channel, channels[channel - 1].data(), kWidth, kHeight, kWidth * 4);
    engine->RenderAt(0, 50, 0);
    engine->ReadFrame(out.data(), kWidth * 4);
  }
  state.SetItemsProcessed(state.iterations());
  engine->DeleteMirq();
}
BENCHMARK(BM_EngineRenderAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TransitionElement(benchmark::State& state) {
  gst_init(nullptr, nullptr);
  GError* error = nullptr;
  if (GstPlugin* plugin = gst_plugin_load_file(MIRQ_GST_PLUGIN, &error)) {
    gst_object_unref(plugin);
  } else {
    state.SkipWithError(error ? error->message : "no plugin");
    return;
  }
  GstElement* element = gst_element_factory_make("mirqtransition", nullptr);
  g_object_set(element, "library", MIRQ_BENCH_LIBRARY, "effect", kEffect, "progress", 50.0f, nullptr);
  GstHarness* channels[2] = {gst_harness_new_with_element(element, "sink_0", "src"),
                             gst_harness_new_with_element(element, "sink_1", nullptr)};
  const std::string caps = "video/x-raw,format=RGBA,width=" + std::to_string(kWidth) +
                           ",height=" + std::to_string(kHeight) + ",framerate=25/1";
  for (GstHarness* channel : channels) gst_harness_set_src_caps_str(channel, caps.c_str());
  const std::vector<uint8_t> pictures[2] = {Frame(60), Frame(200)};
  GstBuffer* frames[2] = {gst_buffer_new_memdup(pictures[0].data(), pictures[0].size()),
                          gst_buffer_new_memdup(pictures[1].data(), pictures[1].size())};
  GstClockTime pts = 0;
  for (auto _ : state) {
    for (int i = 0; i < 2; ++i) {
      // A new buffer head over the same memory: the harness takes what it is given.
      GstBuffer* buffer = gst_buffer_copy(frames[i]);
      GST_BUFFER_PTS(buffer) = pts;
      GST_BUFFER_DURATION(buffer) = kFrame;
      gst_harness_push(channels[i], buffer);
    }
    pts += kFrame;
    gst_buffer_unref(gst_harness_pull(channels[0]));
  }
  state.SetItemsProcessed(state.iterations());
  for (GstBuffer* frame : frames) gst_buffer_unref(frame);
  gst_harness_teardown(channels[1]);
  gst_harness_teardown(channels[0]);
  gst_object_unref(element);
}
BENCHMARK(BM_TransitionElement)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
