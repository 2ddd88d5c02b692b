// Skinned object files: as plain ones, drawn at the start, between two bone frames and at the end
// of the animation, where the bone palette is looked up and blended.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CEffectInf* effect = mirq_fuzz::Engine().GetEffect();
  std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRO");
  CObjectInf* object = effect->CreateObject(path.data(), nullptr);
  if (!object) return 0;
  for (int progress : {0, 37, 100}) mirq_fuzz::Engine().Render(0, progress, 0);
  effect->DelObject(object);
  return 0;
}
