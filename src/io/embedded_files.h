// Files carried inside an effect file: the table the reader hands to object, material and
// filter readers, and the list the writer collects while saving.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/binary_file.h"

namespace mirq {

enum EmbeddedKind : int32_t {
  EMBED_PICTURE = 0,   // a picture file, whole
  EMBED_SEQUENCE = 1,  // int32 picture count, then per picture an int32 length and the bytes
  EMBED_OBJECT = 2,    // an object file, whole
};

struct EmbeddedFile {
  EmbeddedFile() = default;
  EmbeddedFile(int32_t fileKind, uint32_t fileOffset, uint32_t fileSize)
      : kind(fileKind), offset(fileOffset), size(fileSize) {}

  int32_t kind = EMBED_PICTURE;
  uint32_t offset = 0;  // absolute position in the effect file
  uint32_t size = 0;
  // The bytes once SharedEmbeddedBytes has read them: objects showing one file share them.
  mutable std::shared_ptr<const std::vector<uint8_t>> shared;
  // An embedded object file's stored name once a reader has checked its signature and read it.
  mutable std::wstring objectName;
};

// The table of an effect file being read; entries are checked against the file when read.
using EmbeddedFileTable = std::vector<EmbeddedFile>;

// The bytes of entry index of the table, read at its offset; the reader's position is kept.
// False (and nothing read) for an index outside the table or an entry outside the file.
bool ReadEmbeddedBytes(BinaryReader& in, const EmbeddedFileTable& table, int32_t index, std::vector<uint8_t>& bytes);
// The same bytes read once for the table and shared by every caller; null where the above fails.
std::shared_ptr<const std::vector<uint8_t>> SharedEmbeddedBytes(BinaryReader& in, const EmbeddedFileTable& table,
                                                                int32_t index);

// One file to embed, collected while an effect file is written. The bytes, when given, are
// owned by the node that collected them and outlive the save; otherwise the writer reads path.
struct EmbedRecord {
  int32_t kind = EMBED_PICTURE;
  std::wstring path;
  std::wstring name;
  const uint8_t* bytes = nullptr;
  size_t size = 0;
};

// Nodes store the position of their record here; the same position indexes the table on reading.
using EmbedList = std::vector<EmbedRecord>;

}  // namespace mirq
