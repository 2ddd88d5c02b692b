// Font files (.ZRF): one font object alone. The common header without an identifier, then the
// text and font, the shape values and flag, and the record of the font effect.
#include <array>

#include "fx/font_shape_fx.h"
#include "fx/fx_record.h"
#include "io/file_header.h"
#include "io/object_file.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "scene/effect_core.h"
#include "scene/object_core.h"
#include "scene/text_quality.h"

using mirq::BinaryReader;
using mirq::BinaryWriter;

namespace {

constexpr int kReservedFields = 3;

CBaseFxCore* FontFxOf(const CObjectCore& object) {
  for (size_t i = 0; i < object.ShapeFxCount(); ++i)
    if (object.ShapeFx(i)->type() == FX_FONT) return object.ShapeFx(i);
  return nullptr;
}

// What a font file says of its object.
struct FontFileBody {
  wchar_t text[MIRQ_MAX_PATH] = {};
  wchar_t face[MIRQ_MAX_PATH] = {};
  bool oblique = false;
  FONT_QUAL quality = FONT_QUAL_MEDIUM;
  int32_t fontFlag = 0;
};

bool ReadBody(BinaryReader& in, FontFileBody& body) {
  uint8_t oblique = 0;
  float deviation = 0;
  std::array<int32_t, kReservedFields> reserved{};
  std::array<float, 3> shape{};  // dev, ext, out: the font effect's tracks say them again
  if (!mirq::ReadNameField(in, body.text) || !mirq::ReadNameField(in, body.face) || !in.read(oblique) ||
      !in.read(deviation) || !in.read(reserved) || !in.read(shape) || !in.read(body.fontFlag))
    return false;
  body.oblique = oblique != 0;
  body.quality = mirq::QualityOfDeviation(deviation);
  return true;
}

// The data length and the preview; font files have no identifier.
bool SkipLengthAndPreview(BinaryReader& in) {
  uint32_t dataLength = 0;
  return in.read(dataLength) && mirq::SkipPreview(in);
}

}  // namespace

long CObjectCore::SaveFontFile(const wchar_t* path) const {
  if (kind_ != kTextKind || !path) return E_FAIL;
  mirq::SafeFileWriter file(mirq::ResolveLibraryPath(path));
  if (!file.opened()) return file.finish(false);
  BinaryWriter out(file.file());
  const mirq::HeaderPositions header = mirq::WriteHeader(out, FILE_FONT, Context().FontPreview(*this));
  out.writeUtf16(text.text.view());
  out.writeUtf16(text.faceName.view());
  out.write(static_cast<uint8_t>(text.oblique & 0xFF));
  out.write(text.deviation);
  out.write(std::array<int32_t, kReservedFields>{});
  out.write(std::array<float, 3>{text.fontDev, text.fontExt, text.fontOut});
  out.write(text.fontFlag);
  // Only the font effect goes into the file; text without one stores one at rest, so that
  // every font file has the record its reader asks for.
  const CFontShapeFxCore atRest;
  const CBaseFxCore* fx = FontFxOf(*this);
  if (mirq::SaveFxRecord(fx ? *fx : atRest, out, 0) != S_OK) return file.finish(false);
  out.patchLength(header.dataLength);
  return file.finish(out.ok());
}

CObjectInf* CEffectCore::LoadFontObject(const wchar_t* path) {
  mirq::FileHandle file = path ? mirq::OpenFile(mirq::ResolveLibraryPath(path), "rb") : nullptr;
  if (!file) {
    mirq::ShowMessage(L"couldn't open", path ? path : L"");
    return nullptr;
  }
  BinaryReader in(file.get());
  int32_t fileType = 0;
  if (!in.read(fileType) || fileType != FILE_FONT) return nullptr;
  std::u16string magic;
  if (!in.readUtf16(magic, 20) || magic != mirq::MagicString(FILE_FONT)) {
    mirq::ShowMessage(L"not zrf file", path);
    return nullptr;
  }
  FontFileBody body;
  if (!SkipLengthAndPreview(in) || !ReadBody(in, body)) return nullptr;
  std::unique_ptr<CObjectCore> object = NewTextObject(true, body.text, body.face, body.oblique, body.quality);
  if (!object) return nullptr;
  object->text.fontFlag = body.fontFlag;
  // The effect record: a file without a sound one gives no object at all.
  int32_t tag = 0;
  mirq::FxRecordHead head;
  if (!in.read(tag) || tag != mirq::kShapeFxRecordTag || !mirq::ReadFxRecordHead(in, head) || head.type != FX_FONT)
    return nullptr;
  CBaseFxCore* fx = FontFxOf(*object);
  if (fx ? !mirq::ReadFxPayload(*fx, in, nullptr, head) : !in.seek(head.end)) return nullptr;
  return Link(std::move(object), nullptr);
}
