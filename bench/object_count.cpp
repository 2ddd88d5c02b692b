// What one object costs a frame: 10, 100 and 1000 one-cell textured planes at 320 x 240 drawn
// by the engine, beside a hand-written GL loop drawing the same planes with the same program,
// texture and states (one program bind, two matrix writes and one draw per plane).
// us_per_object is the frame time over the object count. Timing on a shared machine is noisy:
// compare the two in one run (--benchmark_repetitions=5 --benchmark_enable_random_interleaving).
#include <benchmark/benchmark.h>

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

void HandWrittenObjects(benchmark::State& state) {
  PlaneFolder folder;
  CMirqInf* engine = StartWithPlanes(static_cast<int>(state.range(0)));
  if (!engine) {
    state.SkipWithError("no GL device or no plane");
    return;
  }
  CMirqCore& core = mirq::EngineCore();
  mirq::gfx::Device& device = *core.device();
  const auto& objects = core.CurrentEffect()->objects();
  // The engine's warm frame left the program's other uniforms, the texture and the sampler
  // in place; the loop writes what differs per plane.
  const GLuint program = objects.front()->program()->glName();
  const GLint world = glGetUniformLocation(program, "g_mWorld");
  const GLint worldViewProjection = glGetUniformLocation(program, "g_mWorldViewProjection");
  std::vector<D3DXMATRIX> worlds, worldViewProjections;
  for (const auto& object : objects) {
    worlds.push_back(object->WorldMatrix());
    worldViewProjections.push_back(object->WorldMatrix() * object->viewProjection);
  }
  const MeshPart& part = objects.front()->mesh()->parts[0];
  const mirq::gfx::VertexLayout& layout = mirq::MeshVertexLayout();
  const auto indexType = part.indexType == mirq::gfx::IndexType::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  for (auto _ : state) {
    device.Clear({.argb = 0xFF000000});
    device.SetBlend(mirq::gfx::BlendMode::Alpha);
    glUseProgram(program);
    glBindBuffer(GL_ARRAY_BUFFER, part.vertexBuffer->glName());
    for (int i = 0; i < layout.count; ++i) {
      const mirq::gfx::VertexAttribute& a = layout.attributes[static_cast<size_t>(i)];
      glVertexAttribPointer(static_cast<GLuint>(a.semantic), static_cast<GLint>(mirq::gfx::AttributeBytes(a.format) / 4),
                            GL_FLOAT, GL_FALSE, static_cast<GLsizei>(layout.stride),
                            reinterpret_cast<const void*>(static_cast<size_t>(a.offset)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, part.indexBuffer->glName());
    for (size_t i = 0; i < worlds.size(); ++i) {
      glUniformMatrix4fv(world, 1, GL_TRUE, &worlds[i]._11);
      glUniformMatrix4fv(worldViewProjection, 1, GL_TRUE, &worldViewProjections[i]._11);
      glDrawElements(GL_TRIANGLES, part.vertexCount, indexType, nullptr);
    }
    device.SetBlend(mirq::gfx::BlendMode::Opaque);
    device.Present(0, nullptr);
  }
  glUseProgram(0);
  device.SetProgram(nullptr);
  SetPerObjectCounter(state);
  Stop(engine);
}

}  // namespace

BENCHMARK(EngineObjects)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HandWrittenObjects)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseRealTime();
