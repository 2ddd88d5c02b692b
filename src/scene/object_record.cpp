// The object record (tag 3) of effect files.
#include "fx/fx_record.h"
#include "io/object_file.h"
#include "platform/paths.h"
#include "scene/material_core.h"
#include "scene/object_core.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

namespace {

constexpr int32_t kAlphaTag = 5;
constexpr int32_t kAnimationTag = 10;

}  // namespace

long CObjectCore::SaveObjectRecord(BinaryWriter& out, int embed) const {
  out.write(kRecordTag);
  out.write(static_cast<int32_t>(kind_));
  int64_t length = out.placeholder();
  out.writeUtf16(name_.view());
  out.write(static_cast<int32_t>(nullFlag_));
  out.write(static_cast<int32_t>(embed));
  if (embed) out.write(static_cast<int32_t>(mediaIndex));
  if (!nullFlag_) out.writeUtf16(sourcePath_.view());
  // The parent's index comes from the parent itself: indices of objects after a deletion are
  // only current in the objects.
  out.write(static_cast<int32_t>(parent ? parent->ownIndex : -1));
  out.write(static_cast<int32_t>(ownIndex));
  out.write(static_cast<int32_t>(children.size()));
  for (const CObjectCore* child : children) out.write(static_cast<int32_t>(child->ownIndex));
  out.write(static_cast<int32_t>(renderFace));
  out.write(static_cast<int32_t>(lightState));
  if (kind_ == kTextKind) text.Write(out);
  // Records the reader skipped go back between the known ones where they were.
  int known = 0;
  keptRecords_.WriteAt(out, known);
  for (const auto& material : materials_) {
    if (material->SaveMaterialRecord(out, embed) != S_OK) return E_FAIL;
    keptRecords_.WriteAt(out, ++known);
  }
  if (SaveTransformRecord(out) != S_OK) return E_FAIL;
  keptRecords_.WriteAt(out, ++known);
  out.write(kAlphaTag);
  alpha_.SaveTrack(out);
  if (skinned_) {
    keptRecords_.WriteAt(out, ++known);
    out.write(kAnimationTag);
    out.write(static_cast<int32_t>(animControl));
    animation_.SaveTrack(out);
  }
  for (const auto& fx : shapeFx_) {
    keptRecords_.WriteAt(out, ++known);
    if (mirq::SaveFxRecord(*fx, out, embed) != S_OK) return E_FAIL;
  }
  keptRecords_.WriteFrom(out, ++known);
  return out.patchLength(length) && out.ok() ? S_OK : E_FAIL;
}

long CObjectCore::LoadObjectRecord(BinaryReader& in, const mirq::EmbeddedFileTable* table) {
  int32_t kind = 0;
  uint32_t length = 0;
  if (!in.read(kind) || !in.read(length) || (kind != kTextKind && kind != kMeshKind) || !in.fits(length, 1))
    return E_FAIL;
  kind_ = kind;
  // Not narrowed to the record: embedded files lie beyond it. Each part is checked against
  // recordEnd instead.
  int64_t recordEnd = in.tell() + length;
  if (ReadRecordBody(in, table, recordEnd) != S_OK || in.tell() > recordEnd) {
    in.fail();
    return E_FAIL;
  }
  RefreshVertices(Context().currentProgress());
  return S_OK;
}

long CObjectCore::ReadRecordBody(BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd) {
  int32_t nullFlag = 0, embed = 0;
  if (!mirq::ReadNameField(in, name_) || !in.read(nullFlag) || !in.read(embed)) return E_FAIL;
  nullFlag_ = nullFlag != 0;
  if (embed && !in.read(mediaIndex)) return E_FAIL;
  if (!nullFlag_) {
    if (!mirq::ReadNameField(in, sourcePath_)) return E_FAIL;
    mirq::KeepInLibrary(sourcePath_);
    if (kind_ == kMeshKind && ReadRecordMesh(in, table, recordEnd) != S_OK) return E_FAIL;
  }

  int32_t childCount = 0;
  if (!in.read(parentIndex) || !in.read(ownIndex) || !in.read(childCount)) return E_FAIL;
  if (childCount < 0 || !in.fits(static_cast<uint64_t>(childCount), sizeof(int32_t))) return E_FAIL;
  childIndices.resize(static_cast<size_t>(childCount));
  if (!in.readBytes(childIndices.data(), childIndices.size() * sizeof(int32_t))) return E_FAIL;
  int32_t face = 0, light = 0;
  if (!in.read(face) || !in.read(light)) return E_FAIL;
  renderFace = static_cast<RENDER_FACE>(face);
  lightState = light;

  if (kind_ == kMeshKind) {
    if (PrepareObject() != S_OK) return E_FAIL;
  } else if (RelinkShaders() != S_OK || !text.Read(in) || BuildRecordedText(in, recordEnd) != S_OK) {
    return E_FAIL;
  }
  return in.tell() <= recordEnd ? ReadRecordTail(in, table, recordEnd) : E_FAIL;
}

// The mesh from the effect file's embedded object file, or else from the library.
long CObjectCore::ReadRecordMesh(BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd) {
  if (table) {
    if (AcquireEmbeddedMesh(in, *table, mediaIndex) != S_OK) return E_FAIL;
    embeddedBytes = mirq::SharedEmbeddedBytes(in, *table, mediaIndex);
    if (!embeddedBytes) return E_FAIL;
  } else if (AcquireMesh(sourcePath_.c_str()) != S_OK) {
    return E_FAIL;
  }
  TakeMeshGeometry();
  return in.tell() <= recordEnd ? RelinkShaders() : E_FAIL;
}

long CObjectCore::ReadRecordTail(BinaryReader& in, const mirq::EmbeddedFileTable* table, int64_t recordEnd) {
  int32_t tag = 0;
  int material = 0;
  int known = 0;
  keptRecords_.clear();
  while (in.tell() < recordEnd && NextTag(in, tag)) {
    bool read = false;
    switch (tag) {
      case CMaterialCore::kRecordTag:
        read = ReadMaterialSlot(in, table, material++);
        break;
      case CTransformCore::kRecordTag:
        read = LoadTransformRecord(in) == S_OK;
        break;
      case kAlphaTag:
        read = alpha_.LoadTrack(in) == S_OK;
        break;
      case kAnimationTag:
        read = in.read(animControl) && animation_.LoadTrack(in) == S_OK;
        break;
      case mirq::kShapeFxRecordTag: {
        const int64_t start = in.tell();
        const size_t before = shapeFx_.size();
        if (!ReadShapeFxRecord(in, table) || in.tell() > recordEnd) return E_FAIL;
        if (shapeFx_.size() > before) {
          read = true;
          break;
        }
        // An effect the object does not take goes back into the next save like any skipped record.
        if (!in.seek(start) || !keptRecords_.Keep(in, tag, known) || in.tell() > recordEnd) return E_FAIL;
        continue;
      }
      default:
        if (!keptRecords_.Keep(in, tag, known) || in.tell() > recordEnd) return E_FAIL;
        continue;
    }
    if (!read || in.tell() > recordEnd) return E_FAIL;
    ++known;
  }
  return in.ok() ? S_OK : E_FAIL;
}
