#include <string>

#include "io/binary_file.h"
#include "files/effect_file.h"
#include "files/effect_info_record.h"
#include "io/embedded_files.h"
#include "io/file_header.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/project_state.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr const wchar_t* kCaption = L"ZREffectEditor";

// The effect takes the name of its file: after the last '/' (else '\'), before the last '.'.
std::wstring EffectNameOf(const std::wstring& path) {
  size_t slash = path.rfind(L'/');
  if (slash == std::wstring::npos) slash = path.rfind(L'\\');
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind(L'.');
  return dot == std::wstring::npos ? name : name.substr(0, dot);
}

bool ReadEmbeddedTable(BinaryReader& in, EmbeddedFileTable& table) {
  int32_t length = 0, count = 0;
  if (!in.read(length) || !in.read(count) || count < 0 || !in.fits(static_cast<uint64_t>(count), 12)) return false;
  table.resize(static_cast<size_t>(count));
  for (EmbeddedFile& entry : table)
    if (!in.read(entry.kind) || !in.read(entry.offset) || !in.read(entry.size)) return false;
  return true;
}

class EffectReader {
 public:
  EffectReader(CEffectCore& effect, BinaryReader& in) : effect_(effect), in_(in) {}

  // The tagged records up to the data length; false after the failing record's messages.
  bool ReadRecords(int64_t end) {
    while (in_.ok() && in_.tell() < end) {
      int32_t tag = 0;
      if (!in_.read(tag)) return false;
      if (!ReadRecord(tag)) return false;
    }
    return in_.ok();
  }

 private:
  // Known records are counted in the order a save writes them back; the table is written anew.
  bool ReadRecord(int32_t tag) {
    switch (tag) {
      case CCameraCore::kRecordTag: return Counted(ReadCamera());
      case CLightCore::kRecordTag: return Counted(effect_.ReadLightRecord(in_) == S_OK);
      case CObjectCore::kRecordTag:
        return Counted(effect_.ReadObjectRecord(in_, hasTable_ ? &table_ : nullptr) == S_OK);
      case kEffectInfoTag: return Counted(ReadEffectInfo(in_, effect_));
      case kEmbeddedTableTag: return ReadTable();
      default: return effect_.keptRecords.Keep(in_, tag, known_);
    }
  }

  bool Counted(bool read) {
    ++known_;
    return read;
  }

  bool ReadTable() {
    hasTable_ = ReadEmbeddedTable(in_, table_);
    return hasTable_;
  }

  bool ReadCamera() {
    if (effect_.EnsureCamera().LoadCameraRecord(in_) == S_OK) return true;
    ShowMessage(L"couldn't camera", L"");
    return false;
  }

  CEffectCore& effect_;
  BinaryReader& in_;
  EmbeddedFileTable table_;
  bool hasTable_ = false;
  int known_ = 0;
};

}  // namespace

long LoadEffectFile(CEffectCore& effect, const wchar_t* path) {
  effect.ShutdownObject();
  std::wstring given = path ? path : L"";
  FileHandle file = OpenFile(ResolveLibraryPath(given), "rb");
  if (!file) {
    effect.EnsureCamera();
    ShowMessage(L"couldn't open", kCaption);
    return E_FAIL;
  }
  BinaryReader in(file.get(), BinaryReader::kWholeFileWindowBytes);
  int32_t type = 0;
  std::u16string magic;
  if (!ReadSignature(in, type, magic) || !IsValidSignature(type, magic) || type != FILE_EFFECT) {
    ShowMessage(L"not mirq file", kCaption);
    return E_FAIL;
  }
  int32_t dataLength = 0, useLights = 1;
  std::u16string identifier;
  if (!in.read(dataLength) || dataLength < 0) return E_FAIL;
  const int64_t end = in.tell() + dataLength;
  if (!SkipPreview(in) || !in.readUtf16(identifier, MIRQ_MAX_PATH) || !in.read(useLights)) return E_FAIL;
  effect.useLights = useLights;

  EffectReader reader(effect, in);
  // A data length beyond the file means records are missing: what is there is read, and the
  // load fails rather than pass off part of an effect as the whole.
  bool read = reader.ReadRecords(std::min<int64_t>(end, in.end())) && end <= in.end();
  // What was read stays, linked, whether or not the file went on to fail.
  effect.LinkHierarchy();
  if (!read) return E_FAIL;

  CCameraCore& camera = effect.EnsureCamera();
  camera.UpdateMatrices(0);
  camera.UpdateCameraView();
  effect.setName(EffectNameOf(given).c_str());
  effect.newProject = 0;
  ClearProjectChanged();
  return S_OK;
}

}  // namespace mirq
