// Font files: read into a font object of the current effect, drawn once and removed.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRF");
  CEffectInf* effect = mirq_fuzz::Engine().GetEffect();
  if (CObjectInf* font = effect->LoadFontObject(path.c_str(), nullptr)) {
    mirq_fuzz::Engine().Render(0, 50, 0);
    effect->DelObject(font);
  }
  return 0;
}
