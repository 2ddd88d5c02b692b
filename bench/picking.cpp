// Choose on a scene of 100 objects of 2 000 triangles each, spread over a 10 x 10 grid in
// front of the effect camera, clicked in view 0 and in the perspective editor view. Most
// objects must fall to the bounding-box test.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "files/object_file_writer.h"
#include "files/primitive_shapes.h"
#include "mirq/mirq.h"
#include "platform/paths.h"

namespace {

struct PickScene {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "mirq-bench-picking";
  CMirqInf* engine = getMirq();
  PickScene() {
    std::filesystem::create_directories(root);
    mirq::SetApplicationFolder(mirq::FromFsPath(root));
    mirq::ObjectFileContent plane;
    plane.parts.resize(1);
    plane.parts[0].vertices = mirq::PlaneVertices(40, 25, 1, 1);  // 2 000 triangles
    mirq::WriteObjectFile(L"plane.ZRO", plane);
    engine->SetPixel(320, 240);
    engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
    CEffectInf* effect = engine->GetEffect();
    for (int i = 0; i < 100; ++i) {
      wchar_t path[] = L"plane.ZRO";
      CObjectInf* object = effect->CreateObject(path, nullptr);
      object->SetMove({static_cast<float>(i % 10) - 4.5f, static_cast<float>(i / 10) - 4.5f, 12}, 0);
    }
    engine->Render(0, 0, 0);
  }
  ~PickScene() {
    engine->DeleteMirq();
    std::filesystem::remove_all(root);
  }
};

void BM_Choose(benchmark::State& state) {
  static PickScene scene;
  const int view = static_cast<int>(state.range(0));
  scene.engine->Render(view, 0, 0);
  // Each click lands on a plane: the effect camera faces the grid, the perspective view
  // looks at it from above and to the right, its ray crossing several boxes.
  const float x = view == 0 ? 0.52f : 0.65f, y = view == 0 ? 0.47f : 0.25f;
  for (auto _ : state) benchmark::DoNotOptimize(scene.engine->Choose(x, y, view, 0));
  // Which object the click found (-2 none).
  state.counters["picked"] = mirq::EngineCore().pickedIndex();
}
BENCHMARK(BM_Choose)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
