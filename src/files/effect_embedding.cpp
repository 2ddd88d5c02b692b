#include "files/effect_embedding.h"

#include <limits>

#include "files/effect_file.h"
#include "gfx/image_codec.h"
#include "platform/paths.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "scene/texture_image.h"

namespace mirq {
namespace {

// Embedded files are addressed by 32-bit offsets and sizes.
constexpr uint64_t kMaxEmbeddedBytes = std::numeric_limits<uint32_t>::max();

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
  FileHandle file = OpenFile(path, "rb");
  if (!file) return false;
  BinaryReader in(file.get());
  if (in.remaining() > kMaxEmbeddedBytes) return false;
  bytes.resize(in.remaining());
  return in.readBytes(bytes.data(), bytes.size());
}

void CollectObjectFile(CObjectCore& object, EmbedList& list) {
  const CMeshData* mesh = object.mesh();
  if (!mesh) return;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].kind == EMBED_OBJECT && list[i].name == mesh->storedName) {
      object.mediaIndex = static_cast<int>(i);
      return;
    }
  }
  EmbedRecord record;
  record.kind = EMBED_OBJECT;
  record.name = mesh->storedName;
  if (!object.embeddedBytes.empty()) {
    record.bytes = object.embeddedBytes.data();
    record.size = object.embeddedBytes.size();
  } else {
    record.path = object.sourcePath();
  }
  object.mediaIndex = static_cast<int>(list.size());
  list.push_back(std::move(record));
}

void Append32(std::vector<uint8_t>& bytes, uint32_t v) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Only a picture is copied into an effect, never whatever file a path happens to name.
bool ReadPicture(const std::wstring& path, std::vector<uint8_t>& bytes) {
  return ReadWholeFile(ResolveLibraryPath(path), bytes) && gfx::DecodesAsPicture(bytes.data(), bytes.size());
}

// A picture sequence: its picture count, then each picture's length and bytes.
bool ReadSequence(const std::wstring& folder, std::vector<uint8_t>& bytes) {
  std::vector<std::wstring> pictures;
  FindTextureFiles(folder.c_str(), pictures);
  Append32(bytes, static_cast<uint32_t>(pictures.size()));
  for (const std::wstring& picture : pictures) {
    std::vector<uint8_t> one;
    if (!ReadPicture(picture, one) || bytes.size() + one.size() + 4 > kMaxEmbeddedBytes) return false;
    Append32(bytes, static_cast<uint32_t>(one.size()));
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return true;
}

bool ReadRecordBytes(const EmbedRecord& record, std::vector<uint8_t>& bytes) {
  switch (record.kind) {
    case EMBED_PICTURE: return ReadPicture(record.path, bytes);
    case EMBED_SEQUENCE: return ReadSequence(record.path, bytes);
    case EMBED_OBJECT: return ReadWholeFile(ResolveLibraryPath(record.path), bytes);
    default: return false;
  }
}

}  // namespace

EmbedList CollectEffectMedia(CEffectCore& effect) {
  EmbedList list;
  for (const auto& object : effect.objects()) {
    object->mediaIndex = -1;
    if (object->isNull()) continue;
    CollectObjectFile(*object, list);
    for (int i = 0; i < object->materialCount(); ++i)
      if (CMaterialCore* material = object->Material(i)) material->CollectMaterialMedia(list);
  }
  return list;
}

bool WriteEmbeddedTable(BinaryWriter& out, const EmbeddedFileTable& table) {
  out.write(kEmbeddedTableTag);
  out.write(static_cast<int32_t>(table.size() * 12 + 4));
  out.write(static_cast<int32_t>(table.size()));
  for (const EmbeddedFile& entry : table) {
    out.write(entry.kind);
    out.write(entry.offset);
    out.write(entry.size);
  }
  return out.ok();
}

bool WriteEmbeddedFiles(BinaryWriter& out, const EmbedList& list, EmbeddedFileTable& table) {
  table.clear();
  for (const EmbedRecord& record : list) {
    int64_t offset = out.tell();
    std::vector<uint8_t> read;
    const uint8_t* bytes = record.bytes;
    size_t size = record.size;
    if (!bytes) {
      if (!ReadRecordBytes(record, read)) return false;
      bytes = read.data();
      size = read.size();
    }
    if (offset < 0 || static_cast<uint64_t>(offset) + size > kMaxEmbeddedBytes) return false;
    if (!out.writeBytes(bytes, size)) return false;
    table.push_back({record.kind, static_cast<uint32_t>(offset), static_cast<uint32_t>(size)});
  }
  return true;
}

}  // namespace mirq
