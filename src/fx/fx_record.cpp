#include "fx/fx_record.h"

#include "fx/fx_type_table.h"

namespace mirq {

int32_t FxRecordTag(FX_TYPE type) {
  return IsFxKind(type, FX_KIND_FILTER) ? kFilterFxRecordTag : kShapeFxRecordTag;
}

long SaveFxRecord(const CBaseFxCore& fx, BinaryWriter& out, int embed) {
  out.write(FxRecordTag(fx.type()));
  int64_t length = out.placeholder();
  out.write(static_cast<uint32_t>(fx.type()));
  if (fx.SaveFx(out, embed) != S_OK) return E_FAIL;
  return out.patchLength(length) && out.ok() ? S_OK : E_FAIL;
}

bool ReadFxRecordHead(BinaryReader& in, FxRecordHead& head) {
  uint32_t length = 0;
  if (!in.read(length) || length < sizeof head.type || !in.fits(length, 1)) {
    in.fail();
    return false;
  }
  head.end = in.tell() + length;
  return in.read(head.type);
}

bool ReadFxPayload(CBaseFxCore& fx, BinaryReader& in, const EmbeddedFileTable* table, const FxRecordHead& head) {
  // The payload may not reach into the records after it; bytes it leaves are skipped.
  const int64_t end = in.narrow(static_cast<uint64_t>(head.end - in.tell()));
  const bool read = in.ok() && fx.LoadFx(in, table) == S_OK && in.ok();
  in.restoreEnd(end);
  if (!read) {
    in.fail();
    return false;
  }
  return in.seek(head.end);
}

}  // namespace mirq
