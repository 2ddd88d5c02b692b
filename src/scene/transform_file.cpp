// The transform record and path files (.ZRP): both hold the path and the central position as
// two track records.
#include "io/file_header.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "scene/transform_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

void CTransformCore::WriteTracks(BinaryWriter& out) const {
  path_.SaveTrack(out);
  centre_.SaveTrack(out);
}

// Both tracks or neither: a file that breaks in the second track leaves the first as it was.
// The caller commits them once whatever encloses them has been checked too.
struct CTransformCore::LoadedTracks {
  CFrameCore<_TransformDataParams> path;
  CFrameCore<D3DXVECTOR3> centre;
};

bool CTransformCore::LoadTracks(BinaryReader& in, LoadedTracks& loaded) const {
  loaded.path.AssignTrack(path_);
  loaded.centre.AssignTrack(centre_);
  return loaded.path.LoadTrack(in) == 0 && loaded.centre.LoadTrack(in) == 0;
}

void CTransformCore::CommitTracks(const LoadedTracks& loaded) {
  path_.AssignTrack(loaded.path);
  centre_.AssignTrack(loaded.centre);
}

long CTransformCore::SaveTransformRecord(BinaryWriter& out) const {
  out.write(kRecordTag);
  int64_t length = out.placeholder();
  WriteTracks(out);
  out.patchLength(length);
  return out.ok() ? 0 : E_FAIL;
}

long CTransformCore::LoadTransformRecord(BinaryReader& in) {
  uint32_t length = 0;
  if (!in.read(length)) return E_FAIL;
  int64_t recordEnd = in.tell() + length;
  int64_t outerEnd = in.narrow(length);
  LoadedTracks loaded;
  bool whole = in.ok() && LoadTracks(in, loaded) && in.tell() == recordEnd;
  in.restoreEnd(outerEnd);
  if (!whole) {
    in.fail();
    return E_FAIL;
  }
  CommitTracks(loaded);
  return 0;
}

long CTransformCore::SaveTransformFile(const wchar_t* name) const {
  if (path_.State() == PATH_NONE || !name) return E_FAIL;
  mirq::SafeFileWriter file(mirq::ResolveLibraryPath(name));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  mirq::HeaderPositions header = mirq::WriteHeader(out, FILE_PATH, Context().PathPreview(*this));
  out.writeUtf16(mirq::NewIdentifier());
  WriteTracks(out);
  out.patchLength(header.dataLength);
  return file.finish(out.ok());
}

namespace {

long NotAPathFile() {
  mirq::ShowMessage(L"not zrp file", L"");
  return E_FAIL;
}

}  // namespace

long CTransformCore::LoadTransformFile(const wchar_t* name) {
  mirq::FileHandle file = name ? mirq::OpenFile(mirq::ResolveLibraryPath(name), "rb") : nullptr;
  if (!file) {
    mirq::ShowMessage(L"couldn't open", L"");
    return E_FAIL;
  }
  BinaryReader in(file.get());
  int32_t fileType = 0;
  if (!in.read(fileType) || fileType != FILE_PATH) return NotAPathFile();
  std::u16string magic;
  if (!in.readUtf16(magic, 20) || magic != mirq::MagicString(FILE_PATH)) return NotAPathFile();
  // A broken body is as much not a path file as a wrong signature.
  LoadedTracks loaded;
  if (!mirq::SkipHeaderRest(in) || !LoadTracks(in, loaded)) return NotAPathFile();
  CommitTracks(loaded);
  return 0;
}
