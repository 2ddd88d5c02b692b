// Object files: made into an object of the current effect, drawn once, then deleted.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CEffectInf* effect = mirq_fuzz::Engine().GetEffect();
  std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRO");
  CObjectInf* object = effect->CreateObject(path.data(), nullptr);
  if (!object) return 0;
  mirq_fuzz::Engine().Render(0, 50, 0);
  effect->DelObject(object);
  return 0;
}
