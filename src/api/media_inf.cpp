#include "mirq/CMediaInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "fx/base_fx_core.h"
#include "platform/project_state.h"
#include "scene/material_core.h"

using mirq::EditMark;
using mirq::MarkProjectChanged;
namespace family = mirq::frame_family;

CMediaInf::CMediaInf(CMaterialCore* core) : core_(core) {}

CMediaInf& CMediaInf::operator=(const CMediaInf& other) {
  core_ = other.core_;
  return *this;
}

long CMediaInf::LoadMediaFile(const wchar_t* name) try {
  MarkProjectChanged();
  return core_->LoadMediaFile(name);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::SetTexPath(const wchar_t* path) try {
  MarkProjectChanged();
  return core_->SetTexPath(path);
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CMediaInf::GetTexPath() try { return core_->texturePath(); } MIRQ_API_CATCH(L"")

long CMediaInf::SetAnimTex(const wchar_t* folder) try {
  MarkProjectChanged();
  return core_->SetAnimTex(folder);
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CMediaInf::GetAnimTex() try { return core_->animationFolder(); } MIRQ_API_CATCH(L"")
const wchar_t* CMediaInf::GetMediaInfName() try { return core_->textureName(); } MIRQ_API_CATCH(L"")

long CMediaInf::SetMediaInfName(const wchar_t* name) try {
  MarkProjectChanged();
  core_->setTextureName(name);
  return 0;
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::SetTextureType(TEX_TYPE type) try {
  MarkProjectChanged();
  return core_->SetTextureType(type);
} MIRQ_API_CATCH(E_FAIL)

int CMediaInf::GetTextureType() try { return core_->textureType(); } MIRQ_API_CATCH({})

long CMediaInf::SetVideoNum(int number) try {
  MarkProjectChanged();
  return core_->SetVideoNum(number);
} MIRQ_API_CATCH(E_FAIL)

int CMediaInf::GetVideoNum() try { return core_->videoNumber() + 1; } MIRQ_API_CATCH({})

MIRQ_DEFINE_FRAME_KEYS(CMediaInf, CutOut, EditMark::kEdits, core_->cutOut)

long CMediaInf::SetCutOutFramePath(D3DXVECTOR4 cut, int frame) try {
  const _CutOutDataParams value{cut.x, cut.y, cut.z, cut.w};
  return family::Set(core_->cutOut, value, frame, EditMark::kEdits) == 0 ? 0 : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::GetCutOutFramePath(D3DXVECTOR4& cut, int frame) try {
  _CutOutDataParams value;
  const long result = family::Get(core_->cutOut, value, frame);
  cut = {value.top, value.bottom, value.left, value.right};
  return result;
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::DeleteAllTexAnimProFramePath() try {
  return family::DeleteAll(core_->animationProgress, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::CreateTexAnimProFrame(int frame) try {
  return family::Create(core_->animationProgress, frame, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::DeleteTexAnimProFrame(int frame) try {
  return family::Delete(core_->animationProgress, frame, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::CopyTexAnimProFrame(int frame) try {
  return family::Copy(core_->animationProgress, frame, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::PasteTexAnimProFrame(int frame) try {
  return family::Paste(core_->animationProgress, frame, EditMark::kEdits);
} MIRQ_API_CATCH(E_FAIL)

int CMediaInf::IsCopyTexAnimProFrame() try { return family::IsCopy(core_->animationProgress); } MIRQ_API_CATCH({})

long CMediaInf::CheckUpTexAnimProFrame(std::vector<int>& frames) try {
  return family::CheckUp(core_->animationProgress, frames);
} MIRQ_API_CATCH(E_FAIL)

MIRQ_DEFINE_FRAME_VALUES(CMediaInf, TexAnimProFrame, float, EditMark::kEdits, core_->animationProgress)

long CMediaInf::AddFilterFx(FX_TYPE type) try {
  MarkProjectChanged();
  return core_->AddFilterFx(type);
} MIRQ_API_CATCH(E_FAIL)

long CMediaInf::DeleteFilterFx(FX_TYPE type) try {
  MarkProjectChanged();
  return core_->DeleteFilterFx(type);
} MIRQ_API_CATCH(E_FAIL)

CBaseFxInf* CMediaInf::GetFilterFxInf(unsigned index) try {
  CBaseFxCore* fx = core_->FilterFx(index);
  return fx ? fx->GetFxInf() : nullptr;
} MIRQ_API_CATCH(nullptr)

long CMediaInf::SetGreyShadeMode(int mode) try {
  MarkProjectChanged();
  return core_->SetGreyShadeMode(mode);
} MIRQ_API_CATCH(E_FAIL)

int CMediaInf::GetGreyShadeMode() try { return core_->GreyShadeMode(); } MIRQ_API_CATCH(0)
