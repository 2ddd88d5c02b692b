// The text members of CObjectInf.
#include "api/api_guard.h"
#include "mirq/CObjectInf.h"
#include "platform/project_state.h"
#include "platform/text.h"
#include "scene/object_core.h"
#include "scene/text_quality.h"

namespace {

constexpr int kBold = 700, kNormal = 400;

bool IsText(const CObjectCore& object) { return object.kind() == CObjectCore::kTextKind; }

// Copies a string into a text field and rebuilds the object: a null string keeps the field.
template <typename Build>
long SetTextField(CObjectCore& object, mirq::FieldText& field, const wchar_t* value, Build build) {
  mirq::MarkProjectChanged();
  if (!IsText(object)) return E_FAIL;
  if (value) field.assign(value);
  (object.*build)();
  return S_OK;
}

long CopyOut(const CObjectCore& object, const mirq::FieldText& field, wchar_t* out) {
  if (!IsText(object) || !out) return E_FAIL;
  mirq::CopyToField(out, field.c_str(), MIRQ_MAX_PATH);
  return S_OK;
}

}  // namespace

int CObjectInf::IsFontObject() try { return IsText(*core_) ? 1 : 0; } MIRQ_API_CATCH(0)

long CObjectInf::SetText(const wchar_t* text) try {
  return SetTextField(*core_, core_->text.text, text, &CObjectCore::BuildFontGeometry);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Set3DText(const wchar_t* text) try {
  return SetTextField(*core_, core_->text.text, text, &CObjectCore::Build3DText);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Get3DText(wchar_t* text) try { return CopyOut(*core_, core_->text.text, text); } MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Set3DFontFaceName(const wchar_t* face) try {
  return SetTextField(*core_, core_->text.faceName, face, &CObjectCore::Build3DText);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Get3DFontFaceName(wchar_t* face) try {
  return CopyOut(*core_, core_->text.faceName, face);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Set3DFontOblique(int oblique) try {
  mirq::MarkProjectChanged();
  if (!IsText(*core_)) return E_FAIL;
  core_->text.oblique = oblique;
  core_->Build3DText();
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetFontOblique(int oblique) try { return Set3DFontOblique(oblique); } MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Get3DFontOblique(int& oblique) try {
  if (!IsText(*core_)) return E_FAIL;
  oblique = core_->text.oblique;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::GetFontOblique() try { return IsText(*core_) ? core_->text.oblique : 0; } MIRQ_API_CATCH(0)

long CObjectInf::Set3DFontBoldface(int bold) try {
  mirq::MarkProjectChanged();
  if (!IsText(*core_)) return E_FAIL;
  core_->text.weight = bold ? kBold : kNormal;
  core_->Build3DText();
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::Get3DFontBoldface(int& bold) try {
  if (!IsText(*core_)) return E_FAIL;
  bold = core_->text.weight == kBold ? 1 : 0;
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetFontQual(FONT_QUAL quality) try {
  mirq::MarkProjectChanged();
  const auto deviation = mirq::DeviationOf(quality);
  if (!IsText(*core_) || !deviation) return E_FAIL;
  core_->text.deviation = *deviation;
  core_->BuildFontGeometry();
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetFontObject(float ext, float dev, float out) try {
  mirq::MarkProjectChanged();
  return core_->SetFontObject(ext, dev, out);
} MIRQ_API_CATCH(E_FAIL)

float CObjectInf::GetFontExt() try { return core_->text.fontExt; } MIRQ_API_CATCH(0)
float CObjectInf::GetFontDev() try { return core_->text.fontDev; } MIRQ_API_CATCH(0)
float CObjectInf::GetFontOut() try { return core_->text.fontOut; } MIRQ_API_CATCH(0)

long CObjectInf::SaveFontFile(const wchar_t* path) try {
  mirq::MarkProjectChanged();
  return core_->SaveFontFile(path);
} MIRQ_API_CATCH(E_FAIL)
