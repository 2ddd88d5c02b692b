// Effect files: loaded as a new effect, drawn once, then deleted.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CMirqInf& engine = mirq_fuzz::Engine();
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.MIRQ");
  if (engine.LoadEffect(path.c_str()) != S_OK) return 0;
  engine.SetRenderEffect(engine.GetEffectNums() - 1);
  CEffectInf* loaded = engine.GetEffect();
  engine.Render(0, 50, 0);
  engine.DelEffect(loaded);
  engine.SetRenderEffect(0);
  return 0;
}
