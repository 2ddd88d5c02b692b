// What one object costs a frame: 10 to 10 000 one-cell textured planes at 320 x 240 drawn
// by the engine, beside a hand-written GL loop drawing the same planes with the same program,
// texture and states (one program bind, two matrix writes and one draw per plane).
// us_per_object is the frame time over the object count; over_loop is the engine's frame time
// over the loop's, the two drawn in turn in one engine. Timing on a shared machine is noisy:
// compare the two in one run (--benchmark_repetitions=5 --benchmark_enable_random_interleaving).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "gfx/device.h"
#include "gfx/gl_api.h"
#include "gfx/image_codec.h"
#include "mirq/mirq.h"
#include "platform/paths.h"
#include "render/frame_context.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;

struct PlaneFolder {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "mirq-bench-objects";
  PlaneFolder() {
    std::filesystem::create_directories(root);
    mirq::gfx::Image picture{64, 64, std::vector<uint8_t>(64 * 64 * 4)};
    for (size_t i = 0; i < picture.rgba.size(); ++i) picture.rgba[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : i * 7);
    auto png = mirq::gfx::EncodePng(picture);
    std::FILE* f = std::fopen((root / "cell.png").c_str(), "wb");
    std::fwrite(png.data(), 1, png.size(), f);
    std::fclose(f);
    mirq::SetApplicationFolder(mirq::FromFsPath(root));
    mirq::ObjectFileContent plane;
    plane.parts.resize(1);
    plane.parts[0].texture = mirq::FromFsPath(root / "cell.png");
    plane.parts[0].vertices = mirq::PlaneVertices(1, 1, 0.1f, 0.1f);
    mirq::WriteObjectFile(L"cell.ZRO", plane);
  }
  ~PlaneFolder() { std::filesystem::remove_all(root); }
};

// An engine showing count planes on a grid in front of the camera; null when there is no GL.
CMirqInf* StartWithPlanes(int count) {
  CMirqInf* engine = getMirq();
  engine->SetPixel(kWidth, kHeight);
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) return nullptr;
  CEffectInf* effect = engine->GetEffect();
  wchar_t path[] = L"cell.ZRO";
  const int columns = 40;
  for (int i = 0; i < count; ++i) {
    CObjectInf* object = effect->CreateObject(path, nullptr);
    if (!object) return nullptr;
    object->SetMove({-2.0f + 0.1f * static_cast<float>(i % columns), 1.2f - 0.1f * static_cast<float>(i / columns), 3},
                    0);
  }
  engine->Render(0, 0, 0);  // programs link, buffers fill
  return engine;
}

void Stop(CMirqInf* engine) {
  engine->DeleteMirq();
  engine->SetPixel(640, 480);
}

void SetPerObjectCounter(benchmark::State& state) {
  state.counters["us_per_object"] = benchmark::Counter(
      static_cast<double>(state.range(0)) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void EngineObjects(benchmark::State& state) {
  PlaneFolder folder;
  CMirqInf* engine = StartWithPlanes(static_cast<int>(state.range(0)));
  if (!engine) {
    state.SkipWithError("no GL device or no plane");
    return;
  }
  int progress = 0;
  for (auto _ : state) {
    engine->Render(0, progress, 0);
    progress = (progress + 1) % 101;
  }
  SetPerObjectCounter(state);
  Stop(engine);
}

// The hand-written loop: what the engine's frame must come close to.
class HandWrittenLoop {
 public:
  explicit HandWrittenLoop(CMirqCore& core) : device_(*core.device()) {
    const auto& objects = core.CurrentEffect()->objects();
    // The engine's warm frame left the program's other uniforms, the texture and the sampler
    // in place; the loop writes what differs per plane.
    program_ = objects.front()->program()->glName();
    world_ = glGetUniformLocation(program_, "g_mWorld");
    worldViewProjection_ = glGetUniformLocation(program_, "g_mWorldViewProjection");
    for (const auto& object : objects) {
      worlds_.push_back(object->WorldMatrix());
      worldViewProjections_.push_back(object->WorldMatrix() * object->viewProjection);
    }
    part_ = &objects.front()->mesh()->parts[0];
  }

  void Frame() {
    const mirq::gfx::VertexLayout& layout = mirq::MeshVertexLayout();
    const auto indexType = part_->indexType == mirq::gfx::IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    device_.Clear({.argb = 0xFF000000});
    device_.SetBlend(mirq::gfx::BlendMode::Alpha);
    glUseProgram(program_);
    glBindBuffer(GL_ARRAY_BUFFER, part_->vertexBuffer->glName());
    for (int i = 0; i < layout.count; ++i) {
      const mirq::gfx::VertexAttribute& a = layout.attributes[static_cast<size_t>(i)];
      glVertexAttribPointer(static_cast<GLuint>(a.semantic), static_cast<GLint>(mirq::gfx::AttributeBytes(a.format) / 4),
                            GL_FLOAT, GL_FALSE, static_cast<GLsizei>(layout.stride),
                            reinterpret_cast<const void*>(static_cast<size_t>(a.offset)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part_->indexBuffer->glName());
    for (size_t i = 0; i < worlds_.size(); ++i) {
      glUniformMatrix4fv(world_, 1, GL_TRUE, &worlds_[i]._11);
      glUniformMatrix4fv(worldViewProjection_, 1, GL_TRUE, &worldViewProjections_[i]._11);
      glDrawElements(GL_TRIANGLES, part_->vertexCount, indexType, nullptr);
    }
    device_.SetBlend(mirq::gfx::BlendMode::Opaque);
    device_.Present(0, nullptr);
    // The loop went round the device: what it believes bound is no longer so.
    device_.ForgetBindings();
  }

 private:
  mirq::gfx::Device& device_;
  GLuint program_ = 0;
  GLint world_ = -1, worldViewProjection_ = -1;
  std::vector<D3DXMATRIX> worlds_, worldViewProjections_;
  const MeshPart* part_ = nullptr;
};

void HandWrittenObjects(benchmark::State& state) {
  PlaneFolder folder;
  CMirqInf* engine = StartWithPlanes(static_cast<int>(state.range(0)));
  if (!engine) {
    state.SkipWithError("no GL device or no plane");
    return;
  }
  HandWrittenLoop loop(mirq::EngineCore());
  for (auto _ : state) loop.Frame();
  SetPerObjectCounter(state);
  Stop(engine);
}

// Both in one engine, a frame of each in turn, each waited for: over_loop is the engine's
// time over the loop's, with the machine's load shared alike between them.
void EngineOverLoop(benchmark::State& state) {
  PlaneFolder folder;
  CMirqInf* engine = StartWithPlanes(static_cast<int>(state.range(0)));
  if (!engine) {
    state.SkipWithError("no GL device or no plane");
    return;
  }
  HandWrittenLoop loop(mirq::EngineCore());
  using Clock = std::chrono::steady_clock;
  Clock::duration engineTime{}, loopTime{};
  int progress = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    engine->Render(0, progress, 0);
    glFinish();
    const auto between = Clock::now();
    loop.Frame();
    glFinish();
    engineTime += between - start;
    loopTime += Clock::now() - between;
    progress = (progress + 1) % 101;
  }
  state.counters["over_loop"] = std::chrono::duration<double>(engineTime) / std::chrono::duration<double>(loopTime);
  Stop(engine);
}

}  // namespace

BENCHMARK(EngineObjects)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HandWrittenObjects)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EngineOverLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
