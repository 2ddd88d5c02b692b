#include <string>

#include "io/binary_file.h"
#include "files/effect_file.h"
#include "files/effect_embedding.h"
#include "files/effect_info_record.h"
#include "io/file_header.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

// A name ends in the effect extension only when it ends in ".MIRQ" exactly.
std::wstring WithEffectExtension(std::wstring name) {
  if (name.size() < 5 || name.compare(name.size() - 5, 5, L".MIRQ") != 0) name += L".MIRQ";
  return name;
}

// Records the reader did not take go back between the known ones where they were.
bool WriteRecords(BinaryWriter& out, CEffectCore& effect, int embed) {
  const KeptRecords& kept = effect.keptRecords;
  int known = 0;
  kept.WriteAt(out, known);
  if (!WriteEffectInfo(out, effect)) return false;
  kept.WriteAt(out, ++known);
  if (effect.camera()) {
    if (effect.camera()->SaveCameraRecord(out) != S_OK) return false;
    kept.WriteAt(out, ++known);
  }
  for (const auto& light : effect.lights()) {
    if (light->SaveLightRecord(out) != S_OK) return false;
    kept.WriteAt(out, ++known);
  }
  // Parents and children are stored by position in the objects list.
  for (size_t i = 0; i < effect.objects().size(); ++i) effect.objects()[i]->ownIndex = static_cast<int>(i);
  for (const auto& object : effect.objects()) {
    if (object->SaveObjectRecord(out, embed) != S_OK) return false;
    kept.WriteAt(out, ++known);
  }
  kept.WriteFrom(out, ++known);
  return out.ok();
}

}  // namespace

long SaveEffectFile(CEffectCore& effect, const wchar_t* path, bool embed) {
  if (!path) return E_FAIL;
  ClearProjectChanged();
  effect.newProject = 0;

  SafeFileWriter file(WithEffectExtension(ResolveLibraryPath(path)));
  if (!file.opened()) return file.finish(false);

  std::vector<uint8_t> preview = effect.context().EffectPreview(effect);
  BinaryWriter out(file.file());
  HeaderPositions header = WriteHeader(out, FILE_EFFECT, preview);
  out.writeUtf16(NewIdentifier());
  out.write(static_cast<int32_t>(effect.useLights));

  EmbedList media;
  EmbeddedFileTable table;
  const int64_t tablePosition = out.tell();
  if (embed) {
    media = CollectEffectMedia(effect);
    table.resize(media.size());  // zero entries until the files are written
    WriteEmbeddedTable(out, table);
  }
  if (!WriteRecords(out, effect, embed ? 1 : 0) || !out.patchLength(header.dataLength)) return file.finish(false);
  if (embed) {
    // A file that cannot be read fails the whole save: a half-packed effect would not load
    // where the files are missing.
    std::string failure;
    if (!WriteEmbeddedFiles(out, media, table, failure)) {
      ShowMessage(Utf8ToWide("cannot pack " + failure).c_str(), L"Save failed");
      return E_FAIL;
    }
    const int64_t end = out.tell();
    if (!out.seek(tablePosition) || !WriteEmbeddedTable(out, table) || !out.seek(end)) return file.finish(false);
  }
  return file.finish(true);
}

}  // namespace mirq
