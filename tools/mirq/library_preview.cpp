#include "library_preview.h"

#include <mirq/mirq.h>

namespace mirq_tool {

std::vector<uint8_t> StoredPreview(CMirqInf& engine, const wchar_t* path) {
  void* bytes = nullptr;
  int length = 0;
  if (engine.LoadPicture(path, &bytes, length) != S_OK) return {};
  std::vector<uint8_t> preview(static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + length);
  delete[] static_cast<uint8_t*>(bytes);
  return preview;
}

}  // namespace mirq_tool
