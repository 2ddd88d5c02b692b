#include <string>

#include "engine/mirq_core.h"
#include "io/binary_file.h"
#include "io/effect_file.h"
#include "io/effect_info_record.h"
#include "io/file_header.h"
#include "platform/paths.h"
#include "platform/project_state.h"
#include "render/effect_preview.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"

namespace mirq {
namespace {

// A name ends in the effect extension only when it ends in ".MIRQ" exactly.
std::wstring WithEffectExtension(std::wstring name) {
  if (name.size() < 5 || name.compare(name.size() - 5, 5, L".MIRQ") != 0) name += L".MIRQ";
  return name;
}

bool WriteRecords(BinaryWriter& out, CEffectCore& effect) {
  if (!WriteEffectInfo(out, effect)) return false;
  if (effect.camera() && effect.camera()->SaveCameraRecord(out) != S_OK) return false;
  for (const auto& light : effect.lights())
    if (light->SaveLightRecord(out) != S_OK) return false;
  return out.ok();
}

}  // namespace

long SaveEffectFile(CEffectCore& effect, const wchar_t* path, bool embed) {
  if (!path) return E_FAIL;
  ClearProjectChanged();
  effect.newProject = 0;

  auto file = std::make_unique<SafeFileWriter>(WithEffectExtension(ResolveLibraryPath(path)));
  if (!file->opened()) return E_FAIL;

  CMirqCore* engine = effect.engine();
  std::vector<uint8_t> preview = engine ? RenderEffectPreview(*engine, effect) : std::vector<uint8_t>{};
  BinaryWriter out(file->file());
  HeaderPositions header = WriteHeader(out, FILE_EFFECT, preview);
  out.writeUtf16(NewIdentifier());
  out.write(static_cast<int32_t>(effect.useLights));
  (void)embed;
  if (!WriteRecords(out, effect) || !out.patchLength(header.dataLength)) return E_FAIL;
  return file->commit() ? S_OK : E_FAIL;
}

}  // namespace mirq
