// Path files: loaded as a fresh plane's path, drawn at three points of it.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRP");
  CObjectInf* plane = mirq_fuzz::NewPlane();
  if (plane->LoadTransformFile(path.c_str()) == S_OK)
    for (int progress : {0, 37, 100}) mirq_fuzz::Engine().Render(0, progress, 0);
  mirq_fuzz::Engine().GetEffect()->DelObject(plane);
  return 0;
}
