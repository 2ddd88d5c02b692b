#include "files/effect_embedding.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <string>

#include "files/effect_file.h"
#include "gfx/image_codec.h"
#include "platform/paths.h"
#include "platform/resolved_path.h"
#include "platform/text.h"
#include "scene/effect_core.h"
#include "scene/material_core.h"
#include "scene/object_core.h"
#include "scene/texture_image.h"

namespace mirq {
namespace {

// Embedded files are addressed by 32-bit offsets and sizes.
constexpr uint64_t kMaxEmbeddedBytes = std::numeric_limits<uint32_t>::max();

// The reason the file of a library path cannot be embedded, or nothing when its bytes are
// read. A link that leads out of the library is not followed: a shared effect would carry
// whatever file it points at.
std::string ReadWholeFile(const std::wstring& path, std::vector<uint8_t>& bytes) {
  if (!StaysInLibrary(path)) return "it leads out of the library";
  FileHandle file = OpenFile(ResolveLibraryPath(path), "rb");
  if (!file) return std::strerror(errno);
  BinaryReader in(file.get());
  if (in.remaining() > kMaxEmbeddedBytes) return "larger than the 4 GB an effect can embed";
  bytes.resize(in.remaining());
  return in.readBytes(bytes.data(), bytes.size()) ? "" : "it could not be read to its end";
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
  if (object.embeddedBytes && !object.embeddedBytes->empty()) {
    record.bytes = object.embeddedBytes->data();
    record.size = object.embeddedBytes->size();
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
std::string ReadPicture(const std::wstring& path, std::vector<uint8_t>& bytes) {
  std::string reason = ReadWholeFile(path, bytes);
  if (reason.empty() && !gfx::DecodesAsPicture(bytes.data(), bytes.size())) reason = "not a picture";
  return reason.empty() ? reason : WideToUtf8(path) + ": " + reason;
}

// A picture sequence: its picture count, then each picture's length and bytes.
std::string ReadSequence(const std::wstring& folder, std::vector<uint8_t>& bytes) {
  std::vector<std::wstring> pictures;
  FindTextureFiles(folder.c_str(), pictures);
  Append32(bytes, static_cast<uint32_t>(pictures.size()));
  for (const std::wstring& picture : pictures) {
    std::vector<uint8_t> one;
    if (std::string reason = ReadPicture(picture, one); !reason.empty()) return reason;
    if (bytes.size() + one.size() + 4 > kMaxEmbeddedBytes)
      return WideToUtf8(folder) + ": larger than the 4 GB an effect can embed";
    Append32(bytes, static_cast<uint32_t>(one.size()));
    bytes.insert(bytes.end(), one.begin(), one.end());
  }
  return {};
}

std::string ReadRecordBytes(const EmbedRecord& record, std::vector<uint8_t>& bytes) {
  switch (record.kind) {
    case EMBED_PICTURE: return ReadPicture(record.path, bytes);
    case EMBED_SEQUENCE: return ReadSequence(record.path, bytes);
    case EMBED_OBJECT: {
      const std::string reason = ReadWholeFile(record.path, bytes);
      return reason.empty() ? reason : WideToUtf8(record.path) + ": " + reason;
    }
    default: return WideToUtf8(record.path) + ": not a kind of file an effect embeds";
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

bool WriteEmbeddedFiles(BinaryWriter& out, const EmbedList& list, EmbeddedFileTable& table, std::string& failure) {
  table.clear();
  for (const EmbedRecord& record : list) {
    int64_t offset = out.tell();
    std::vector<uint8_t> read;
    const uint8_t* bytes = record.bytes;
    size_t size = record.size;
    if (!bytes) {
      failure = ReadRecordBytes(record, read);
      if (!failure.empty()) return false;
      bytes = read.data();
      size = read.size();
    }
    if (offset < 0 || static_cast<uint64_t>(offset) + size > kMaxEmbeddedBytes) {
      failure = "the packed effect would pass the 4 GB its file can address";
      return false;
    }
    if (!out.writeBytes(bytes, size)) {
      failure = std::strerror(errno);
      return false;
    }
    table.push_back({record.kind, static_cast<uint32_t>(offset), static_cast<uint32_t>(size)});
  }
  return true;
}

}  // namespace mirq
