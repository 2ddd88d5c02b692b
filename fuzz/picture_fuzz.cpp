// Picture decoding: the input is a fresh plane's texture, drawn once.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.png");
  CObjectInf* plane = mirq_fuzz::NewPlane();
  if (plane->GetMaterial(0)->SetTexPathName(path.c_str()) == S_OK) mirq_fuzz::Engine().Render(0, 50, 0);
  mirq_fuzz::Engine().GetEffect()->DelObject(plane);
  return 0;
}
