#include "io/kept_records.h"

#include <cstring>

namespace mirq {

bool KeptRecords::Keep(BinaryReader& in, int32_t tag, int known) {
  uint32_t length = 0;
  if (!in.read(length) || !in.fits(length, 1)) return false;
  Record record{known, std::vector<uint8_t>(sizeof tag + sizeof length + length)};
  std::memcpy(record.bytes.data(), &tag, sizeof tag);
  std::memcpy(record.bytes.data() + sizeof tag, &length, sizeof length);
  if (!in.readBytes(record.bytes.data() + sizeof tag + sizeof length, length)) return false;
  records_.push_back(std::move(record));
  return true;
}

bool KeptRecords::WriteAt(BinaryWriter& out, int known) const {
  for (const Record& record : records_)
    if (record.after == known) out.writeBytes(record.bytes.data(), record.bytes.size());
  return out.ok();
}

bool KeptRecords::WriteFrom(BinaryWriter& out, int known) const {
  for (const Record& record : records_)
    if (record.after >= known) out.writeBytes(record.bytes.data(), record.bytes.size());
  return out.ok();
}

}  // namespace mirq
