#include "io/embedded_files.h"

namespace mirq {

bool ReadEmbeddedBytes(BinaryReader& in, const EmbeddedFileTable& table, int32_t index, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (index < 0 || static_cast<size_t>(index) >= table.size() || !in.ok()) return false;
  const EmbeddedFile& entry = table[static_cast<size_t>(index)];
  if (static_cast<uint64_t>(entry.offset) + entry.size > static_cast<uint64_t>(in.fileEnd())) return false;
  // Embedded files lie after the records, outside any record the caller has narrowed to.
  const int64_t back = in.tell();
  const int64_t narrowed = in.end();
  in.restoreEnd(in.fileEnd());
  bool read = in.seek(entry.offset) && in.readInto(bytes, entry.size) && in.seek(back);
  in.restoreEnd(narrowed);
  if (read) return true;
  bytes.clear();
  return false;
}

std::shared_ptr<const std::vector<uint8_t>> SharedEmbeddedBytes(BinaryReader& in, const EmbeddedFileTable& table,
                                                                int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size() || !in.ok()) return nullptr;
  const EmbeddedFile& entry = table[static_cast<size_t>(index)];
  if (!entry.shared) {
    auto bytes = std::make_shared<std::vector<uint8_t>>();
    if (!ReadEmbeddedBytes(in, table, index, *bytes)) return nullptr;
    entry.shared = std::move(bytes);
  }
  return entry.shared;
}

}  // namespace mirq
