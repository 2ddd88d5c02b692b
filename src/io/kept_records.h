// Records a reader skips by their length, kept with their place so that a save writes them
// back where they were: a file written by a fuller editor keeps what this engine does not
// read. The place is the number of known records read before the skipped one.
#pragma once

#include <cstdint>
#include <vector>

#include "io/binary_file.h"

namespace mirq {

class KeptRecords {
 public:
  // After the tag: the record's int32 length and its bytes, kept after `known` known records.
  // Fails, keeping nothing, when the length runs past the end.
  bool Keep(BinaryReader& in, int32_t tag, int known);
  // The records kept after `known` known records, as they were read.
  bool WriteAt(BinaryWriter& out, int known) const;
  // After the last known record a save writes: those kept after it or after any later one.
  bool WriteFrom(BinaryWriter& out, int known) const;
  void clear() { records_.clear(); }

 private:
  struct Record {
    int after;
    std::vector<uint8_t> bytes;  // tag, length and body
  };
  std::vector<Record> records_;
};

}  // namespace mirq
