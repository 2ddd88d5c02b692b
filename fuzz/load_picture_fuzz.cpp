// The preview stored in a library file, as a host's file browser asks for it.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRO");
  void* picture = nullptr;
  int length = 0;
  if (mirq_fuzz::Engine().LoadPicture(path.c_str(), &picture, length) == S_OK)
    delete[] static_cast<unsigned char*>(picture);
  return 0;
}
