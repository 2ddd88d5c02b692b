// The effect record inside the chunk streams of objects and materials: tag 8 for shapes (and
// the font effect), 9 for filters, a length of everything after it, the FX_TYPE, then the
// effect's own payload.
#pragma once

#include <cstdint>

#include "fx/base_fx_core.h"
#include "io/binary_file.h"
#include "io/object_file.h"

namespace mirq {

inline constexpr int32_t kShapeFxRecordTag = kShapeEffectTag;
inline constexpr int32_t kFilterFxRecordTag = 9;

// The tag that a record of type carries.
int32_t FxRecordTag(FX_TYPE type);
// One whole record. E_FAIL when the payload cannot be written (the length then stays 0).
long SaveFxRecord(const CBaseFxCore& fx, BinaryWriter& out, int embed);

// What a reader learns after the tag: the type, and where the record ends.
struct FxRecordHead {
  uint32_t type = 0;
  int64_t end = 0;
};
// The length and the type. False when the length cannot hold the type or runs past the file.
bool ReadFxRecordHead(BinaryReader& in, FxRecordHead& head);
// Reads the payload into fx and moves to the record's end. False, with the reader failed,
// when the payload is cut short or would run past the record.
bool ReadFxPayload(CBaseFxCore& fx, BinaryReader& in, const EmbeddedFileTable* table, const FxRecordHead& head);

}  // namespace mirq
