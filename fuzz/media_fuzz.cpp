// Media files: loaded into the media of a fresh plane's picture material, drawn once.
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::wstring path = mirq_fuzz::WriteInput(data, size, "input.ZRI");
  CObjectInf* plane = mirq_fuzz::NewPlane();
  CMaterialInf* material = plane->GetMaterial(0);
  material->SetMaterialType(MATERIAL_TEXTURE);
  if (material->GetMedia()->LoadMediaFile(path.c_str()) == S_OK) mirq_fuzz::Engine().Render(0, 50, 0);
  mirq_fuzz::Engine().GetEffect()->DelObject(plane);
  return 0;
}
