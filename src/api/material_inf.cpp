#include "mirq/CMaterialInf.h"

#include "api/api_guard.h"
#include "api/frame_members.h"
#include "platform/project_state.h"
#include "scene/material_core.h"

using mirq::EditMark;
using mirq::MarkProjectChanged;

CMaterialInf::CMaterialInf(CMaterialCore* core) : core_(core) {}

CMaterialInf& CMaterialInf::operator=(const CMaterialInf& other) {
  core_ = other.core_;
  return *this;
}

const wchar_t* CMaterialInf::GetMaterialName() try { return core_->materialName(); } MIRQ_API_CATCH(L"")

long CMaterialInf::SetMatName(const wchar_t* name) try {
  MarkProjectChanged();
  core_->setMaterialName(name);
  return 0;
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CMaterialInf::GetTextureName() try { return core_->textureName(); } MIRQ_API_CATCH(L"")

long CMaterialInf::SetTexName(const wchar_t* name) try {
  MarkProjectChanged();
  core_->setTextureName(name);
  return 0;
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CMaterialInf::GetTexturePathName() try { return core_->texturePath(); } MIRQ_API_CATCH(L"")

long CMaterialInf::SetTexPathName(const wchar_t* path) try {
  MarkProjectChanged();
  return core_->SetTexPathName(path);
} MIRQ_API_CATCH(E_FAIL)

int CMaterialInf::GetMaterialType() try { return core_->materialType(); } MIRQ_API_CATCH({})

long CMaterialInf::SetMaterialType(MATERIAL_TYPE type) try {
  MarkProjectChanged();
  return core_->SetMaterialType(type);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SetMaterialType(MATERIAL_TYPE type, _D3DCOLORVALUE colour, const wchar_t* path, int number) try {
  MarkProjectChanged();
  return core_->SetMaterialType(type, colour, path, number);
} MIRQ_API_CATCH(E_FAIL)

int CMaterialInf::GetTextureType() try { return core_->textureType(); } MIRQ_API_CATCH({})

long CMaterialInf::SetTextureType(TEX_TYPE type) try {
  MarkProjectChanged();
  return core_->SetTextureType(type);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SetTextureType(TEX_TYPE type, const wchar_t* path, int number) try {
  MarkProjectChanged();
  return core_->SetTextureType(type, path, number);
} MIRQ_API_CATCH(E_FAIL)

int CMaterialInf::GetVideoNum() try { return core_->videoNumber() + 1; } MIRQ_API_CATCH({})

long CMaterialInf::SetVideoNum(int number) try {
  MarkProjectChanged();
  return core_->SetVideoNum(number);
} MIRQ_API_CATCH(E_FAIL)

CMediaInf* CMaterialInf::GetMedia() try { return core_->media(); } MIRQ_API_CATCH({})

long CMaterialInf::SetRenderFace(RENDER_FACE face) try {
  core_->renderFace = face;
  return 0;
} MIRQ_API_CATCH(E_FAIL)

RENDER_FACE CMaterialInf::GetRenderFace() try { return core_->renderFace; } MIRQ_API_CATCH({})

long CMaterialInf::SetTexAnimationData(const wchar_t* folder) try {
  MarkProjectChanged();
  return core_->SetAnimTex(folder);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SaveMaterialFile(const wchar_t* name) try {
  return core_->SaveMaterialFile(name);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::LoadMaterialFile(const wchar_t* name) try {
  MarkProjectChanged();
  return core_->LoadMaterialFile(name);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SetMove(D3DXVECTOR2 offset, int frame) try {
  MarkProjectChanged();
  return core_->SetTextureMove(offset, frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::GetPosition(D3DXVECTOR2& offset, int frame) try {
  return core_->GetTexturePosition(offset, frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SetScale(D3DXVECTOR2 scale, int frame) try {
  MarkProjectChanged();
  return core_->SetTextureScale(scale, frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::GetScale(D3DXVECTOR2& scale, int frame) try {
  return core_->GetTextureScale(scale, frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::SetRotate(_D3DVECTOR degrees, int frame) try {
  MarkProjectChanged();
  return core_->SetRotate(degrees, frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::GetRotate(_D3DVECTOR& degrees, int frame) try {
  return core_->GetRotate(degrees, frame);
} MIRQ_API_CATCH(E_FAIL)

int CMaterialInf::CreatePathFrame(int frame) try {
  MarkProjectChanged();
  return core_->CreatePathFrame(frame);
} MIRQ_API_CATCH({})

long CMaterialInf::DeletePathFrame(int frame) try {
  MarkProjectChanged();
  return core_->DeletePathFrame(frame);
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::DeleteAllPathFrame() try {
  MarkProjectChanged();
  return core_->DeleteAllPathFrame();
} MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::CopyPathFrame(int frame) try { return core_->CopyPathFrame(frame); } MIRQ_API_CATCH(E_FAIL)

long CMaterialInf::PastePathFrame(int frame) try {
  MarkProjectChanged();
  return core_->PastePathFrame(frame);
} MIRQ_API_CATCH(E_FAIL)

int CMaterialInf::IsCopyPathFrame() try { return core_->IsCopyPathFrame(); } MIRQ_API_CATCH({})
long CMaterialInf::CheckUpPathFrame(std::vector<int>& frames) try {
  return core_->CheckUpPathFrame(frames);
} MIRQ_API_CATCH(E_FAIL)
PATH_TYPE CMaterialInf::GetTransformType() try { return core_->GetTransformType(); } MIRQ_API_CATCH({})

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
