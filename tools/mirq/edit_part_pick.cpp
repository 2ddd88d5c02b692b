#include "edit_part_pick.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "edit/snapshot.h"

namespace mirq_tool {
namespace {

constexpr int kLit = 128;  // a channel above this: the white part

void Paint(CObjectInf* object, int part, bool lit, int frame) {
  const _ColorDataParams colour = lit ? _ColorDataParams{255, 255, 255} : _ColorDataParams{0, 0, 0};
  const float level = lit ? 1.0f : 0.0f;
  object->SetMaterialType(part, MATERIAL_COLOR, {level, level, level, 1}, nullptr, 0);
  CMaterialInf* material = object->GetMaterial(part);
  material->SetBaseColorFrame(colour, frame);
  material->SetEmissiveColorFrame(colour, frame);
  material->SetSpecularColorFrame({0, 0, 0}, frame);
  material->SetAlphaFrame(1, frame);
}

// Whether the frame last drawn is lit at x, y.
bool LitAt(CMirqInf* engine, float x, float y) {
  const unsigned width = engine->GetWidth(), height = engine->GetHeight();
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  if (width == 0 || height == 0 || engine->ReadFrame(rgba.data(), width * 4) != S_OK) return false;
  const unsigned px = std::min(width - 1, static_cast<unsigned>(x * static_cast<float>(width)));
  const unsigned py = std::min(height - 1, static_cast<unsigned>(y * static_cast<float>(height)));
  const uint8_t* pixel = &rgba[(static_cast<size_t>(py) * width + px) * 4];
  return pixel[0] > kLit && pixel[1] > kLit && pixel[2] > kLit;
}

}  // namespace

int PartUnder(CMirqInf* engine, const SceneRef& ref, float x, float y, int view, float progress) {
  CObjectInf* object = FindObject(engine->GetEffect(), ref);
  const int parts = object ? object->GetNumMaterial() : 0;
  if (parts <= 1) return 0;
  const SnapshotFolder snapshots;
  const EffectBytes before = snapshots.Take(engine);
  if (before.empty()) return 0;
  const int frame = static_cast<int>(progress + 0.5f);
  int found = 0;
  for (int part = 0; part < parts; ++part) {
    for (int other = 0; other < parts; ++other) Paint(object, other, other == part, frame);
    // The editor views place objects where the effect camera's frame left them.
    if (view != 0) engine->RenderAt(0, static_cast<float>(frame), 0);
    if (engine->RenderAt(view, static_cast<float>(frame), 0) == S_OK && LitAt(engine, x, y)) {
      found = part;
      break;
    }
  }
  snapshots.Put(engine, before);
  return found;
}

}  // namespace mirq_tool
