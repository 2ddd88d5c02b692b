#include "mirq/CMirqInf.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "api/api_guard.h"
#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "engine/primitive_object.h"
#include "import/model_import.h"
#include "io/preview_reader.h"
#include "platform/text.h"
#include "scene/effect_core.h"

namespace {

// The metadata members act on the current effect and fail when there is none.
template <typename Action>
long WithCurrentEffect(CMirqCore* core, Action action) {
  CEffectCore* effect = core->CurrentEffect();
  if (!effect) return E_FAIL;
  return action(*effect);
}

}  // namespace

CMirqInf::CMirqInf() : core_(new CMirqCore), language_(MIRQ_LANGUAGE_CHINESE) {}

CMirqInf::~CMirqInf() { delete core_; }

CMirqInf& CMirqInf::operator=(const CMirqInf& other) {
  core_ = other.core_;
  language_ = other.language_;
  return *this;
}

long CMirqInf::Init(MirqWindow window, void*, MIRQ_LANGUAGE_TYPE language) try {
  language_ = language;
  core_->setLanguage(language);
  return core_->Init(window);
} MIRQ_API_CATCH(E_FAIL)

MIRQ_LANGUAGE_TYPE CMirqInf::getLanguageType() try { return language_; } MIRQ_API_CATCH({})
void CMirqInf::DeleteMirq() try {
  core_->UseDevice();
  core_->DeleteMirq();
} MIRQ_API_CATCH_VOID
long CMirqInf::SetPixel(unsigned width, unsigned height) try {
  core_->UseDevice();
  return core_->SetPixel(width, height);
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::Render(int view, int progress, MirqWindow window) try {
  core_->UseDevice();
  return core_->Render(view, static_cast<float>(progress), window);
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::RenderAt(int view, float progress, MirqWindow window) try {
  core_->UseDevice();
  return core_->Render(view, progress, window);
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::ReadFrame(void* rgba, unsigned rowBytes) try {
  core_->UseDevice();
  return core_->ReadFrame(rgba, rowBytes);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetOutputAlpha(int on) try {
  core_->UseDevice();  // the back buffer is remade
  return core_->SetOutputAlpha(on != 0);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetSamples(int samples) try {
  core_->UseDevice();  // the back buffer is remade
  return core_->SetSamples(samples);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetChannelFrame(int channel, const void* rgba, unsigned width, unsigned height, unsigned rowBytes) try {
  core_->UseDevice();
  return core_->SetChannelFrame(channel, rgba, width, height, rowBytes);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetChannelFit(int channel, int fit) try {
  return core_->SetChannelFit(channel, fit);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::ClearChannelFrame(int channel) try {
  core_->UseDevice();
  return core_->ClearChannelFrame(channel);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::NewProject() try {
  core_->UseDevice();
  return core_->NewProject();
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::SetRenderEffect(int index) try { return core_->SetRenderEffect(index); } MIRQ_API_CATCH(E_FAIL)

CEffectInf* CMirqInf::GetEffect() try {
  CEffectCore* effect = core_->CurrentEffect();
  return effect ? effect->inf() : nullptr;
} MIRQ_API_CATCH({})

int CMirqInf::GetEffectNums() try { return core_->EffectCount(); } MIRQ_API_CATCH({})
long CMirqInf::DelEffect(CEffectInf* effect) try {
  core_->UseDevice();
  return core_->DelEffect(effect);
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::ShutdownEffect() try {
  core_->UseDevice();
  return core_->ShutdownEffect();
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::LoadEffect(const wchar_t* path) try {
  core_->UseDevice();
  return core_->LoadEffect(path);
} MIRQ_API_CATCH(E_FAIL)
long CMirqInf::SaveEffect(const wchar_t* path, int embed) try {
  core_->UseDevice();
  return core_->SaveEffect(path, embed);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::MakeObjectFile(const wchar_t* shape, int columns, int rows, float sizeX, float sizeY, float sizeZ,
                              const wchar_t* texture, const wchar_t* path) try {
  if (!shape || !path) return E_FAIL;
  core_->UseDevice();
  return mirq::MakePrimitiveObjectFile(
      *core_, {shape, columns, rows, sizeX, sizeY, sizeZ, texture ? texture : L""}, path);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::LoadFBX(const wchar_t* fbxPath, const wchar_t* folder) try {
  if (!fbxPath || !folder) return E_FAIL;
  core_->UseDevice();  // the preview is drawn on it
  return mirq::ImportModel(*core_, fbxPath, folder);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::LoadPicture(const wchar_t* path, void** picture, int& length) try {
  length = 0;
  if (!path || !picture) return E_FAIL;
  std::vector<uint8_t> bytes;
  if (mirq::ReadStoredPreview(path, bytes) != S_OK) return E_FAIL;
  auto* buffer = new uint8_t[bytes.size()];
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  *picture = buffer;
  length = static_cast<int>(bytes.size());
  return S_OK;
} MIRQ_API_CATCH(E_FAIL)

int CMirqInf::IsDefaultFile(const wchar_t* path, FILE_TYPE type) try {
  return core_->defaults().IsDefaultFile(path, type) ? 1 : 0;
} MIRQ_API_CATCH({})

int CMirqInf::IsDefaultFolder(const wchar_t* path, FILE_TYPE type) try {
  return core_->defaults().IsDefaultFolder(path, type) ? 1 : 0;
} MIRQ_API_CATCH({})

long CMirqInf::GetViewNum(unsigned long& number) try { return core_->GetViewNum(number); } MIRQ_API_CATCH(E_FAIL)
long CMirqInf::SetViewNum(unsigned long number) try { return core_->SetViewNum(number); } MIRQ_API_CATCH(E_FAIL)

unsigned long CMirqInf::GetNotUseID() try { return static_cast<uint32_t>(std::time(nullptr)); } MIRQ_API_CATCH({})

int CMirqInf::IsUseID(unsigned long id, int flag) try { return core_->IsUseID(id, flag) ? 1 : 0; } MIRQ_API_CATCH({})

long CMirqInf::RotateCamera(D3DXVECTOR2 angles) try {
  ViewCamera* camera = core_->ViewCameraOf(1);
  return camera ? camera->Rotate({0, 0, 0}, angles.x, angles.y) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::MoveCamera(int view, D3DXVECTOR2 d) try {
  ViewCamera* camera = core_->ViewCameraOf(view);
  if (!camera) return E_FAIL;
  return view == 1 ? camera->Rotate({d.x, d.y, 0}, 0, 0) : camera->Move(view, d);
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetOrthScale(int view, D3DXVECTOR2 d) try {
  ViewCamera* camera = core_->ViewCameraOf(view);
  return camera ? camera->Scale(OrthScaleAmount(d)) : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::ResetCamera(int view) try {
  ViewCamera* camera = core_->ViewCameraOf(view);
  return camera ? camera->Reset() : E_FAIL;
} MIRQ_API_CATCH(E_FAIL)

_TREEITEM* CMirqInf::Choose(float x, float y, int view, int progress) try {
  // Bringing objects to the progress may update what they draw with.
  core_->UseDevice();
  return core_->Choose(x, y, view, progress);
} MIRQ_API_CATCH(nullptr)

unsigned CMirqInf::GetWidth() try { return core_->width(); } MIRQ_API_CATCH({})
unsigned CMirqInf::GetHeight() try { return core_->height(); } MIRQ_API_CATCH({})

long CMirqInf::SetEffectType(const wchar_t* name) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.SetCategoryByName(name);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetEffectType(wchar_t* name) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) { return e.CategoryName(name) ? S_OK : E_FAIL; });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetEffectID(unsigned long id) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.identifier = static_cast<uint32_t>(id);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetEffectID(unsigned long& id) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    id = e.identifier;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetEffectName(const wchar_t* name) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.setName(name);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetEffectName(wchar_t* name) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    mirq::CopyToField(name, e.name(), MIRQ_MAX_PATH);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetEffectDescription(const wchar_t* description) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.setDescription(description);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetEffectDescription(wchar_t* description) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    mirq::CopyToField(description, e.description(), MIRQ_MAX_PATH);
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetTimeSensitivity(int value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.timeSensitivity = value;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetTimeSensitivity(int& value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.timeSensitivity;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetSwapWhenOver(int value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.swapWhenOver = value;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetSwapWhenOver(int& value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.swapWhenOver;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::SetMoreThanTwoChannels(int value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.moreThanTwoChannels = value;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

long CMirqInf::GetMoreThanTwoChannels(int& value) try {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.moreThanTwoChannels;
    return S_OK;
  });
} MIRQ_API_CATCH(E_FAIL)

CMirqInf* getMirq() try {
  static CMirqInf instance;
  return &instance;
} MIRQ_API_CATCH({})

namespace mirq {

CMirqCore& EngineCore() { return *MirqCoreOf(*getMirq()); }

}  // namespace mirq

CMirqCore* MirqCoreOf(CMirqInf& engine) { return engine.core_; }
