// The light record of effect files and the body of light files: name, type, the path and the
// five light tracks.
#include "platform/text.h"
#include "scene/light_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

namespace {

// A name that cannot fit the name field marks a corrupt record. The stored count is in UTF-16
// units, so characters outside the basic plane may take two of them.
bool ReadName(BinaryReader& in, std::wstring& name) {
  std::u16string units;
  if (!in.readUtf16(units, 2 * (MIRQ_MAX_PATH - 1))) return false;
  name = mirq::Utf16ToWide(units);
  if (name.size() < MIRQ_MAX_PATH) return true;
  in.fail();
  return false;
}

bool IsLightType(int32_t value) { return value >= LIGHT_DIRECTIONAL && value <= LIGHT_SPOT; }

}  // namespace

void CLightCore::WriteBody(BinaryWriter& out) const {
  out.writeUtf16(name_.view());
  out.write(static_cast<int32_t>(type));
  Path().SaveTrack(out);
  color.SaveTrack(out);
  brightness.SaveTrack(out);
  attenuation.SaveTrack(out);
  coneAngle.SaveTrack(out);
  coneSoftness.SaveTrack(out);
}

// The loaded tracks start as copies of the light's own, so they keep its clamp ranges.
bool CLightCore::ReadBody(BinaryReader& in, LoadedBody& loaded) const {
  loaded.path.AssignTrack(Path());
  loaded.color.AssignTrack(color);
  loaded.brightness.AssignTrack(brightness);
  loaded.attenuation.AssignTrack(attenuation);
  loaded.coneAngle.AssignTrack(coneAngle);
  loaded.coneSoftness.AssignTrack(coneSoftness);
  int32_t storedType = 0;
  if (!ReadName(in, loaded.name) || !in.read(storedType)) return false;
  loaded.type = IsLightType(storedType) ? static_cast<LIGHT_TYPE>(storedType) : type;
  return loaded.path.LoadTrack(in) == 0 && loaded.color.LoadTrack(in) == 0 && loaded.brightness.LoadTrack(in) == 0 &&
         loaded.attenuation.LoadTrack(in) == 0 && loaded.coneAngle.LoadTrack(in) == 0 &&
         loaded.coneSoftness.LoadTrack(in) == 0;
}

void CLightCore::CommitBody(const LoadedBody& loaded) {
  setName(loaded.name.c_str());
  type = loaded.type;
  Path().AssignTrack(loaded.path);
  color.AssignTrack(loaded.color);
  brightness.AssignTrack(loaded.brightness);
  attenuation.AssignTrack(loaded.attenuation);
  coneAngle.AssignTrack(loaded.coneAngle);
  coneSoftness.AssignTrack(loaded.coneSoftness);
}

long CLightCore::SaveLightRecord(BinaryWriter& out) const {
  out.write(kRecordTag);
  int64_t length = out.placeholder();
  WriteBody(out);
  out.patchLength(length);
  return out.ok() ? 0 : E_FAIL;
}

long CLightCore::LoadLightRecord(BinaryReader& in) {
  uint32_t length = 0;
  if (!in.read(length)) return E_FAIL;
  int64_t recordEnd = in.tell() + length;
  int64_t outerEnd = in.narrow(length);
  LoadedBody loaded;
  bool whole = in.ok() && ReadBody(in, loaded) && in.tell() == recordEnd;
  in.restoreEnd(outerEnd);
  if (!whole) {
    in.fail();
    return E_FAIL;
  }
  CommitBody(loaded);
  return 0;
}
