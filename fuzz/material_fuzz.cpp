// Material files: loaded into the material of a fresh plane, drawn once.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRM");
  CObjectInf* plane = mirq_fuzz::NewPlane();
  if (plane->LoadMaterialFile(path.c_str(), 0) == S_OK) mirq_fuzz::Engine().Render(0, 50, 0);
  mirq_fuzz::Engine().GetEffect()->DelObject(plane);
  return 0;
}
