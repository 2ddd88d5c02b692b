// Light files (.ZRL): the common header, then the light record's body.
#include "io/file_header.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "scene/light_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

long CLightCore::SaveLightDataFile(const wchar_t* fileName) const {
  if (!fileName) return E_FAIL;
  mirq::SafeFileWriter file(mirq::ResolveLibraryPath(fileName));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  mirq::HeaderPositions header = mirq::WriteHeader(out, FILE_LIGHT, Context().LightPreview(*this));
  out.writeUtf16(mirq::NewIdentifier());
  WriteBody(out);
  out.patchLength(header.dataLength);
  return file.finish(out.ok());
}

namespace {

long NotALightFile() {
  mirq::ShowMessage(L"not zrl file", L"");
  return E_FAIL;
}

}  // namespace

long CLightCore::LoadLightDataFile(const wchar_t* fileName) {
  mirq::FileHandle file = fileName ? mirq::OpenFile(mirq::ResolveLibraryPath(fileName), "rb") : nullptr;
  if (!file) {
    mirq::ShowMessage(L"couldn't open", fileName ? fileName : L"");
    return E_FAIL;
  }
  BinaryReader in(file.get());
  // Another kind of library file is refused without a word.
  int32_t fileType = 0;
  if (!in.read(fileType) || fileType != FILE_LIGHT) return E_FAIL;
  std::u16string magic;
  if (!in.readUtf16(magic, 20) || magic != mirq::MagicString(FILE_LIGHT)) return NotALightFile();
  // A broken body is as much not a light file as a wrong magic.
  LoadedBody loaded;
  if (!mirq::SkipHeaderRest(in) || !ReadBody(in, loaded)) return NotALightFile();
  CommitBody(loaded);
  return 0;
}
