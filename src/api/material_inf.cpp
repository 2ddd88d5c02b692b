#include "mirq/CMaterialInf.h"

#include "anim/frame_family.h"
#include "platform/project_state.h"
#include "scene/material_core.h"

using mirq::EditMark;
using mirq::MarkProjectChanged;

CMaterialInf::CMaterialInf(CMaterialCore* core) : core_(core) {}

CMaterialInf& CMaterialInf::operator=(const CMaterialInf& other) {
  core_ = other.core_;
  return *this;
}

const wchar_t* CMaterialInf::GetMaterialName() { return core_->materialName(); }

long CMaterialInf::SetMatName(const wchar_t* name) {
  MarkProjectChanged();
  core_->setMaterialName(name);
  return 0;
}

const wchar_t* CMaterialInf::GetTextureName() { return core_->textureName(); }

long CMaterialInf::SetTexName(const wchar_t* name) {
  MarkProjectChanged();
  core_->setTextureName(name);
  return 0;
}

const wchar_t* CMaterialInf::GetTexturePathName() { return core_->texturePath(); }

long CMaterialInf::SetTexPathName(const wchar_t* path) {
  MarkProjectChanged();
  return core_->SetTexPathName(path);
}

int CMaterialInf::GetMaterialType() { return core_->materialType(); }

long CMaterialInf::SetMaterialType(MATERIAL_TYPE type) {
  MarkProjectChanged();
  return core_->SetMaterialType(type);
}

long CMaterialInf::SetMaterialType(MATERIAL_TYPE type, _D3DCOLORVALUE colour, const wchar_t* path, int number) {
  MarkProjectChanged();
  return core_->SetMaterialType(type, colour, path, number);
}

int CMaterialInf::GetTextureType() { return core_->textureType(); }

long CMaterialInf::SetTextureType(TEX_TYPE type) {
  MarkProjectChanged();
  return core_->SetTextureType(type);
}

long CMaterialInf::SetTextureType(TEX_TYPE type, const wchar_t* path, int number) {
  MarkProjectChanged();
  return core_->SetTextureType(type, path, number);
}

int CMaterialInf::GetVideoNum() { return core_->videoNumber() + 1; }

long CMaterialInf::SetVideoNum(int number) {
  MarkProjectChanged();
  return core_->SetVideoNum(number);
}

CMediaInf* CMaterialInf::GetMedia() { return core_->media(); }

long CMaterialInf::SetRenderFace(RENDER_FACE face) {
  core_->renderFace = face;
  return 0;
}

RENDER_FACE CMaterialInf::GetRenderFace() { return core_->renderFace; }

long CMaterialInf::SetTexAnimationData(const wchar_t* folder) {
  MarkProjectChanged();
  return core_->SetAnimTex(folder);
}

long CMaterialInf::SaveMaterialFile(const wchar_t* name) { return core_->SaveMaterialFile(name); }

long CMaterialInf::LoadMaterialFile(const wchar_t* name) {
  MarkProjectChanged();
  return core_->LoadMaterialFile(name);
}

long CMaterialInf::SetMove(D3DXVECTOR2 offset, int frame) {
  MarkProjectChanged();
  return core_->SetTextureMove(offset, frame);
}

long CMaterialInf::GetPosition(D3DXVECTOR2& offset, int frame) { return core_->GetTexturePosition(offset, frame); }

long CMaterialInf::SetScale(D3DXVECTOR2 scale, int frame) {
  MarkProjectChanged();
  return core_->SetTextureScale(scale, frame);
}

long CMaterialInf::GetScale(D3DXVECTOR2& scale, int frame) { return core_->GetTextureScale(scale, frame); }

long CMaterialInf::SetRotate(_D3DVECTOR degrees, int frame) {
  MarkProjectChanged();
  return core_->SetRotate(degrees, frame);
}

long CMaterialInf::GetRotate(_D3DVECTOR& degrees, int frame) { return core_->GetRotate(degrees, frame); }

int CMaterialInf::CreatePathFrame(int frame) {
  MarkProjectChanged();
  return core_->CreatePathFrame(frame);
}

long CMaterialInf::DeletePathFrame(int frame) {
  MarkProjectChanged();
  return core_->DeletePathFrame(frame);
}

long CMaterialInf::DeleteAllPathFrame() {
  MarkProjectChanged();
  return core_->DeleteAllPathFrame();
}

long CMaterialInf::CopyPathFrame(int frame) { return core_->CopyPathFrame(frame); }

long CMaterialInf::PastePathFrame(int frame) {
  MarkProjectChanged();
  return core_->PastePathFrame(frame);
}

int CMaterialInf::IsCopyPathFrame() { return core_->IsCopyPathFrame(); }
long CMaterialInf::CheckUpPathFrame(std::vector<int>& frames) { return core_->CheckUpPathFrame(frames); }
PATH_TYPE CMaterialInf::GetTransformType() { return core_->GetTransformType(); }

MIRQ_DEFINE_FRAME_KEYS(CMaterialInf, BaseColor, EditMark::kEdits, core_->baseColor)
MIRQ_DEFINE_FRAME_VALUES(CMaterialInf, BaseColorFrame, _ColorDataParams, EditMark::kEdits, core_->baseColor)
MIRQ_DEFINE_FRAME_KEYS(CMaterialInf, EmissiveColor, EditMark::kEdits, core_->emissiveColor)
MIRQ_DEFINE_FRAME_VALUES(CMaterialInf, EmissiveColorFrame, _ColorDataParams, EditMark::kEdits, core_->emissiveColor)
MIRQ_DEFINE_FRAME_KEYS(CMaterialInf, SpecularColor, EditMark::kEdits, core_->specularColor)
MIRQ_DEFINE_FRAME_VALUES(CMaterialInf, SpecularColorFrame, _ColorDataParams, EditMark::kEdits, core_->specularColor)
MIRQ_DEFINE_FRAME_KEYS(CMaterialInf, Alpha, EditMark::kEdits, core_->alpha)
MIRQ_DEFINE_FRAME_VALUES(CMaterialInf, AlphaFrame, float, EditMark::kEdits, core_->alpha)
MIRQ_DEFINE_FRAME_KEYS(CMaterialInf, Power, EditMark::kEdits, core_->power)
MIRQ_DEFINE_FRAME_VALUES(CMaterialInf, PowerFrame, float, EditMark::kEdits, core_->power)
