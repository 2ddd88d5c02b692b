#include "mirq/CMediaInf.h"

#include "anim/frame_family.h"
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

long CMediaInf::LoadMediaFile(const wchar_t* name) {
  MarkProjectChanged();
  return core_->LoadMediaFile(name);
}

long CMediaInf::SetTexPath(const wchar_t* path) {
  MarkProjectChanged();
  return core_->SetTexPath(path);
}

const wchar_t* CMediaInf::GetTexPath() { return core_->texturePath(); }

long CMediaInf::SetAnimTex(const wchar_t* folder) {
  MarkProjectChanged();
  return core_->SetAnimTex(folder);
}

const wchar_t* CMediaInf::GetAnimTex() { return core_->animationFolder(); }
const wchar_t* CMediaInf::GetMediaInfName() { return core_->textureName(); }

long CMediaInf::SetMediaInfName(const wchar_t* name) {
  MarkProjectChanged();
  core_->setTextureName(name);
  return 0;
}

long CMediaInf::SetTextureType(TEX_TYPE type) {
  MarkProjectChanged();
  return core_->SetTextureType(type);
}

int CMediaInf::GetTextureType() { return core_->textureType(); }

long CMediaInf::SetVideoNum(int number) {
  MarkProjectChanged();
  return core_->SetVideoNum(number);
}

int CMediaInf::GetVideoNum() { return core_->videoNumber() + 1; }

MIRQ_DEFINE_FRAME_KEYS(CMediaInf, CutOut, EditMark::kEdits, core_->cutOut)

long CMediaInf::SetCutOutFramePath(D3DXVECTOR4 cut, int frame) {
  const _CutOutDataParams value{cut.x, cut.y, cut.z, cut.w};
  return family::Set(core_->cutOut, value, frame, EditMark::kEdits) == 0 ? 0 : E_FAIL;
}

long CMediaInf::GetCutOutFramePath(D3DXVECTOR4& cut, int frame) {
  _CutOutDataParams value;
  const long result = family::Get(core_->cutOut, value, frame);
  cut = {value.top, value.bottom, value.left, value.right};
  return result;
}

long CMediaInf::DeleteAllTexAnimProFramePath() { return family::DeleteAll(core_->animationProgress, EditMark::kEdits); }

long CMediaInf::CreateTexAnimProFrame(int frame) {
  return family::Create(core_->animationProgress, frame, EditMark::kEdits);
}

long CMediaInf::DeleteTexAnimProFrame(int frame) {
  return family::Delete(core_->animationProgress, frame, EditMark::kEdits);
}

long CMediaInf::CopyTexAnimProFrame(int frame) { return family::Copy(core_->animationProgress, frame, EditMark::kEdits); }

long CMediaInf::PasteTexAnimProFrame(int frame) {
  return family::Paste(core_->animationProgress, frame, EditMark::kEdits);
}

int CMediaInf::IsCopyTexAnimProFrame() { return family::IsCopy(core_->animationProgress); }

long CMediaInf::CheckUpTexAnimProFrame(std::vector<int>& frames) {
  return family::CheckUp(core_->animationProgress, frames);
}

MIRQ_DEFINE_FRAME_VALUES(CMediaInf, TexAnimProFrame, float, EditMark::kEdits, core_->animationProgress)
