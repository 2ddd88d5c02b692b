// Light files: loaded into a new light of the current effect, which lights a fresh plane once.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRL");
  CEffectInf* effect = mirq_fuzz::Engine().GetEffect();
  CLightInf* light = effect->AddLight(nullptr);
  if (light->LoadLightDataFile(path.c_str()) == S_OK) {
    CObjectInf* plane = mirq_fuzz::NewPlane();
    mirq_fuzz::Engine().Render(0, 50, 0);
    effect->DelObject(plane);
  }
  effect->DeleteLight(light);
  return 0;
}
