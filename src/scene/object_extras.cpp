// The extras reader of object files: what a new mesh object takes over besides its mesh.
#include "fx/fx_record.h"
#include "io/object_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "scene/object_core.h"

long CObjectCore::ReadObjectExtras(const wchar_t* path) {
  mirq::FileHandle file = path ? mirq::OpenFile(mirq::ResolveLibraryPath(path), "rb") : nullptr;
  if (!file) {
    mirq::ShowMessage(L"couldn't load", L"");
    return E_FAIL;
  }
  mirq::BinaryReader in(file.get());
  wchar_t storedName[MIRQ_MAX_PATH] = {};
  int32_t renderFaceOfFile = 0, materialCountOfFile = 0;
  if (!mirq::ReadObjectSignature(in) || !mirq::ReadObjectIdentity(in, storedName) ||
      !mirq::ReadObjectDefaults(in, renderFaceOfFile, materialCountOfFile))
    return E_FAIL;
  int32_t tag = 0;
  int material = 0;
  while (mirq::NextTag(in, tag)) {
    bool read = false;
    switch (tag) {
      case mirq::kObjectMaterialTag:
        read = ReadMaterialSlot(in, nullptr, material++);
        break;
      case mirq::kObjectPathTag:
        read = LoadTransformRecord(in) == S_OK;
        break;
      case mirq::kShapeFxRecordTag:
        read = ReadShapeFxRecord(in, nullptr);
        break;
      default:  // the mesh body is the mesh reader's
        read = mirq::SkipRecord(in);
        break;
    }
    if (!read) return E_FAIL;
  }
  return in.ok() ? S_OK : E_FAIL;
}
