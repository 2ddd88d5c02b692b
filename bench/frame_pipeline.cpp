// 100 frames of the default library's SpinningBox at 1920 x 1080: rendered and read back
// alone (the engine's own rate), and through the tool's frame pipeline into numbered PNGs,
// into one GIF and as a YUV4MPEG2 stream into a pipe that a thread reads, with one encoder
// thread and with one per core (threads:0). Every run reports
// frames per second; compare the pipeline's fps with the engine's from the same run. The
// "copied" runs feed the pipeline copies of one rendered frame: what the encoders and the
// writer manage when the renderer is not the slowest stage. Run also with LP_NUM_THREADS=2
// for a two-core machine.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "mirq/mirq.h"
#include "output/frame_pipeline.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kFrames = 100;

struct Renderer {
  CMirqInf* engine = getMirq();
  bool ready = false;
  Renderer() {
    MirqSetApplicationFolder(L"" MIRQ_DEFAULT_LIBRARY);
    engine->SetPixel(kWidth, kHeight);
    ready = engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK &&
            engine->LoadEffect(L"effect\\Demo\\SpinningBox.MIRQ") == S_OK;
    if (ready) engine->SetRenderEffect(engine->GetEffectNums() - 1);
  }
  ~Renderer() { engine->DeleteMirq(); }

  std::string Frame(int k, mirq_tool::Picture& frame) const {
    if (engine->Render(0, k * 100 / (kFrames - 1), 0) != S_OK ||
        engine->ReadFrame(frame.rgba.data(), static_cast<unsigned>(frame.width) * 4) != S_OK)
      return "cannot render frame " + std::to_string(k);
    return {};
  }
};

Renderer& TheRenderer() {
  static Renderer renderer;
  return renderer;
}

void Report(benchmark::State& state, double ringMegabytes) {
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate);
  state.counters["ring_MiB"] = ringMegabytes;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_RenderAndReadBack(benchmark::State& state) {
  const Renderer& renderer = TheRenderer();
  if (!renderer.ready) return state.SkipWithError("no GL device or no default library");
  mirq_tool::Picture frame{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
  for (auto _ : state)
    for (int k = 0; k < kFrames; ++k)
      if (!renderer.Frame(k, frame).empty()) return state.SkipWithError("render failed");
  Report(state, 0);
}
BENCHMARK(BM_RenderAndReadBack)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// Frames through the pipeline into the output named in a folder of its own, removed after,
// or into a stream of the format given.
void WriteFrames(benchmark::State& state, const std::string& name,
                 std::optional<mirq_tool::FileFormat> stream = std::nullopt) {
  const bool copied = state.range(1) != 0;
  const Renderer& renderer = TheRenderer();
  if (!renderer.ready) return state.SkipWithError("no GL device or no default library");
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mirq-bench-pipeline";
  std::filesystem::create_directories(folder);
  const int encoders = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                          : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  const mirq_tool::PipelineShape shape{kFrames, kWidth, kHeight, encoders};
  mirq_tool::Picture middle{kWidth, kHeight, std::vector<uint8_t>(static_cast<size_t>(kWidth) * kHeight * 4)};
  renderer.Frame(kFrames / 2, middle);
  const auto source = [&](int k, mirq_tool::Picture& frame) {
    if (!copied) return renderer.Frame(k, frame);
    frame.rgba = middle.rgba;
    return std::string();
  };
  for (auto _ : state) {
    mirq_tool::OutputTarget target;
    const std::string path = stream ? name : (folder / name).string();
    if (const std::string error = mirq_tool::ParseOutput(path, stream, target); !error.empty())
      return state.SkipWithError(error.c_str());
    const auto writer = mirq_tool::MakeFrameWriter(target, mirq_tool::Timing{4});
    const std::string error = mirq_tool::RunFramePipeline(shape, source, *writer, nullptr);
    if (!error.empty()) return state.SkipWithError(error.c_str());
  }
  std::filesystem::remove_all(folder);
  state.counters["encoders"] = mirq_tool::EncoderThreads(shape);
  Report(state, mirq_tool::RingFrames(shape) * (kWidth * kHeight * 4.0) / (1 << 20));
}

void BM_PngFrames(benchmark::State& state) { WriteFrames(state, "frame_%03d.png"); }
BENCHMARK(BM_PngFrames)
    ->ArgNames({"threads", "copied"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_GifFrames(benchmark::State& state) { WriteFrames(state, "frames.gif"); }
BENCHMARK(BM_GifFrames)
    ->ArgNames({"threads", "copied"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

// The stream a program such as ffmpeg reads from a pipe: the reader here takes the bytes as
// fast as they come and counts them.
void BM_Y4mToPipe(benchmark::State& state) {
  int ends[2];
  if (pipe(ends) != 0) return state.SkipWithError("no pipe");
  size_t read = 0;
  std::thread reader([&] {
    std::vector<char> buffer(1 << 20);
    for (ssize_t got; (got = ::read(ends[0], buffer.data(), buffer.size())) > 0;) read += static_cast<size_t>(got);
  });
  WriteFrames(state, "/dev/fd/" + std::to_string(ends[1]), mirq_tool::FileFormat::kY4m);
  close(ends[1]);
  reader.join();
  close(ends[0]);
  state.counters["MiB_read"] = static_cast<double>(read) / (1 << 20);
}
BENCHMARK(BM_Y4mToPipe)
    ->ArgNames({"threads", "copied"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
