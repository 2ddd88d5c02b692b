#include "io/embedded_files.h"

namespace mirq {

bool ReadEmbeddedBytes(BinaryReader& in, const EmbeddedFileTable& table, int32_t index, std::vector<uint8_t>& bytes) {
  bytes.clear();
  if (index < 0 || static_cast<size_t>(index) >= table.size() || !in.ok()) return false;
  const EmbeddedFile& entry = table[static_cast<size_t>(index)];
  if (static_cast<uint64_t>(entry.offset) + entry.size > static_cast<uint64_t>(in.end())) return false;
  int64_t back = in.tell();
  bytes.resize(entry.size);
  bool read = in.seek(entry.offset) && in.readBytes(bytes.data(), bytes.size());
  if (read && in.seek(back)) return true;
  bytes.clear();
  return false;
}

}  // namespace mirq
