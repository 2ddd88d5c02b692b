// The materials of an object as the host reaches them: by index, forwarded to material i.
#include "anim/frame_family.h"
#include "api/api_guard.h"
#include "mirq/CMaterialInf.h"
#include "mirq/CObjectInf.h"
#include "platform/project_state.h"
#include "scene/material_core.h"
#include "scene/object_core.h"

using mirq::MarkProjectChanged;

namespace {

// Sets one edge of the cut-out at frame with the other three pinned to their values there.
long SetCutOutEdge(CMaterialCore* material, float _CutOutDataParams::*edge, float value, int frame) {
  MarkProjectChanged();
  if (!material) return E_FAIL;
  _CutOutDataParams cut;
  if (material->cutOut.GetValue(mirq::FrameProgress(frame), cut) != S_OK || !(value >= 0 && value <= 100))
    return E_FAIL;
  cut.*edge = value;
  return material->cutOut.SetValue(cut, frame);
}

}  // namespace

int CObjectInf::GetNumMaterial() try { return core_->materialCount(); } MIRQ_API_CATCH({})

CMaterialInf* CObjectInf::GetMaterial(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->inf() : nullptr;
} MIRQ_API_CATCH({})

long CObjectInf::LoadMaterialFile(const wchar_t* name, int i) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->LoadMaterialFile(name) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SaveMaterialFile(const wchar_t* name, int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->SaveMaterialFile(name) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

const wchar_t* CObjectInf::GetMaterialName(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->materialName() : nullptr;
} MIRQ_API_CATCH(L"")

const wchar_t* CObjectInf::GetTextureName(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->textureName() : nullptr;
} MIRQ_API_CATCH(L"")

const wchar_t* CObjectInf::GetTexturePathName(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->texturePath() : nullptr;
} MIRQ_API_CATCH(L"")

long CObjectInf::SetMatName(int i, const wchar_t* name) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  if (!material) return E_FAIL;
  material->setMaterialName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetTexName(int i, const wchar_t* name) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  if (!material) return E_FAIL;
  material->setTextureName(name);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetTexPathName(int i, const wchar_t* path) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->SetTexPathName(path) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetMaterialType(int i, MATERIAL_TYPE type, _D3DCOLORVALUE colour, const wchar_t* path,
                                  int number) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->SetMaterialType(type, colour, path, number) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::GetMaterialType(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? static_cast<int>(material->materialType()) : -1;
} MIRQ_API_CATCH({})

long CObjectInf::SetTextureType(int i, TEX_TYPE type, const wchar_t* path, int number) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->SetTextureType(type, path, number) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::GetTextureType(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? static_cast<int>(material->textureType()) : -1;
} MIRQ_API_CATCH({})

long CObjectInf::SetVideoNum(int i, int number) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->SetVideoNum(number) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

int CObjectInf::GetVideoNum(int i) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->videoNumber() + 1 : -1;
} MIRQ_API_CATCH({})

long CObjectInf::CreateCutOutFramePath(int i) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->cutOut.CreatePath() : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::DeleteCutOutFramePath(int i) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->cutOut.DeletePath() : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::DeleteCutOutFrame(int i, int frame) try {
  MarkProjectChanged();
  CMaterialCore* material = core_->Material(i);
  return material ? material->cutOut.DeleteFrame(frame) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::CheckUpCutOutFrame(int i, std::vector<int>& frames) try {
  CMaterialCore* material = core_->Material(i);
  return material ? material->cutOut.CheckUpFrame(frames) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetTopCutOutFramePath(float value, int i, int frame) try {
  return SetCutOutEdge(core_->Material(i), &_CutOutDataParams::top, value, frame);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetBottomCutOutFramePath(float value, int i, int frame) try {
  return SetCutOutEdge(core_->Material(i), &_CutOutDataParams::bottom, value, frame);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetLeftCutOutFramePath(float value, int i, int frame) try {
  return SetCutOutEdge(core_->Material(i), &_CutOutDataParams::left, value, frame);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::SetRightCutOutFramePath(float value, int i, int frame) try {
  return SetCutOutEdge(core_->Material(i), &_CutOutDataParams::right, value, frame);
} MIRQ_API_CATCH(E_FAIL)

long CObjectInf::GetCutOutFramePath(D3DXVECTOR4& cut, int i, int frame) try {
  CMaterialCore* material = core_->Material(i);
  if (!material) return E_FAIL;
  _CutOutDataParams value;
  if (material->cutOut.GetValue(mirq::FrameProgress(frame), value) != S_OK) return E_FAIL;
  cut = D3DXVECTOR4(value.top, value.bottom, value.left, value.right);
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)
