#include "mirq/CMirqInf.h"

#include <cstring>
#include <ctime>
#include <vector>

#include "api/engine_instance.h"
#include "engine/mirq_core.h"
#include "engine/primitive_object.h"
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

long CMirqInf::Init(MirqWindow window, void*, MIRQ_LANGUAGE_TYPE language) {
  language_ = language;
  core_->setLanguage(language);
  return core_->Init(window);
}

MIRQ_LANGUAGE_TYPE CMirqInf::getLanguageType() { return language_; }
void CMirqInf::DeleteMirq() { core_->DeleteMirq(); }
long CMirqInf::SetPixel(unsigned width, unsigned height) { return core_->SetPixel(width, height); }
long CMirqInf::Render(int view, int progress, MirqWindow window) { return core_->Render(view, progress, window); }
long CMirqInf::ReadFrame(void* rgba, unsigned rowBytes) { return core_->ReadFrame(rgba, rowBytes); }

long CMirqInf::NewProject() { return core_->NewProject(); }
long CMirqInf::SetRenderEffect(int index) { return core_->SetRenderEffect(index); }

CEffectInf* CMirqInf::GetEffect() {
  CEffectCore* effect = core_->CurrentEffect();
  return effect ? effect->inf() : nullptr;
}

int CMirqInf::GetEffectNums() { return core_->EffectCount(); }
long CMirqInf::DelEffect(CEffectInf* effect) { return core_->DelEffect(effect); }
long CMirqInf::ShutdownEffect() { return core_->ShutdownEffect(); }
long CMirqInf::LoadEffect(const wchar_t* path) { return core_->LoadEffect(path); }
long CMirqInf::SaveEffect(const wchar_t* path, int embed) { return core_->SaveEffect(path, embed); }

long CMirqInf::MakeObjectFile(const wchar_t* shape, int columns, int rows, float sizeX, float sizeY, float sizeZ,
                              const wchar_t* texture, const wchar_t* path) {
  if (!shape || !path) return E_FAIL;
  return mirq::MakePrimitiveObjectFile(
      *core_, {shape, columns, rows, sizeX, sizeY, sizeZ, texture ? texture : L""}, path);
}

long CMirqInf::LoadPicture(const wchar_t* path, void** picture, int& length) {
  length = 0;
  if (!path || !picture) return E_FAIL;
  std::vector<uint8_t> bytes;
  if (mirq::ReadStoredPreview(path, bytes) != S_OK) return E_FAIL;
  auto* buffer = new uint8_t[bytes.size()];
  if (!bytes.empty()) std::memcpy(buffer, bytes.data(), bytes.size());
  *picture = buffer;
  length = static_cast<int>(bytes.size());
  return S_OK;
}

int CMirqInf::IsDefaultFile(const wchar_t* path, FILE_TYPE type) {
  return core_->defaults().IsDefaultFile(path, type) ? 1 : 0;
}

int CMirqInf::IsDefaultFolder(const wchar_t* path, FILE_TYPE type) {
  return core_->defaults().IsDefaultFolder(path, type) ? 1 : 0;
}

long CMirqInf::GetViewNum(unsigned long& number) { return core_->GetViewNum(number); }
long CMirqInf::SetViewNum(unsigned long number) { return core_->SetViewNum(number); }

unsigned long CMirqInf::GetNotUseID() { return static_cast<uint32_t>(std::time(nullptr)); }

int CMirqInf::IsUseID(unsigned long id, int flag) { return core_->IsUseID(id, flag) ? 1 : 0; }

long CMirqInf::RotateCamera(D3DXVECTOR2 angles) {
  ViewCamera* camera = core_->ViewCameraOf(1);
  return camera ? camera->Rotate({0, 0, 0}, angles.x, angles.y) : E_FAIL;
}

long CMirqInf::MoveCamera(int view, D3DXVECTOR2 d) {
  ViewCamera* camera = core_->ViewCameraOf(view);
  if (!camera) return E_FAIL;
  return view == 1 ? camera->Rotate({d.x, d.y, 0}, 0, 0) : camera->Move(view, d);
}

long CMirqInf::SetOrthScale(int view, D3DXVECTOR2 d) {
  ViewCamera* camera = core_->ViewCameraOf(view);
  return camera ? camera->Scale(OrthScaleAmount(d)) : E_FAIL;
}

long CMirqInf::ResetCamera(int view) {
  ViewCamera* camera = core_->ViewCameraOf(view);
  return camera ? camera->Reset() : E_FAIL;
}

unsigned CMirqInf::GetWidth() { return core_->width(); }
unsigned CMirqInf::GetHeight() { return core_->height(); }

long CMirqInf::SetEffectType(const wchar_t* name) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.SetCategoryByName(name);
    return S_OK;
  });
}

long CMirqInf::GetEffectType(wchar_t* name) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) { return e.CategoryName(name) ? S_OK : E_FAIL; });
}

long CMirqInf::SetEffectID(unsigned long id) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.identifier = static_cast<uint32_t>(id);
    return S_OK;
  });
}

long CMirqInf::GetEffectID(unsigned long& id) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    id = e.identifier;
    return S_OK;
  });
}

long CMirqInf::SetEffectName(const wchar_t* name) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.setName(name);
    return S_OK;
  });
}

long CMirqInf::GetEffectName(wchar_t* name) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    mirq::CopyToField(name, e.name(), MIRQ_MAX_PATH);
    return S_OK;
  });
}

long CMirqInf::SetEffectDescription(const wchar_t* description) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.setDescription(description);
    return S_OK;
  });
}

long CMirqInf::GetEffectDescription(wchar_t* description) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    mirq::CopyToField(description, e.description(), MIRQ_MAX_PATH);
    return S_OK;
  });
}

long CMirqInf::SetTimeSensitivity(int value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.timeSensitivity = value;
    return S_OK;
  });
}

long CMirqInf::GetTimeSensitivity(int& value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.timeSensitivity;
    return S_OK;
  });
}

long CMirqInf::SetSwapWhenOver(int value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.swapWhenOver = value;
    return S_OK;
  });
}

long CMirqInf::GetSwapWhenOver(int& value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.swapWhenOver;
    return S_OK;
  });
}

long CMirqInf::SetMoreThanTwoChannels(int value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    e.moreThanTwoChannels = value;
    return S_OK;
  });
}

long CMirqInf::GetMoreThanTwoChannels(int& value) {
  return WithCurrentEffect(core_, [&](CEffectCore& e) {
    value = e.moreThanTwoChannels;
    return S_OK;
  });
}

CMirqInf* getMirq() {
  static CMirqInf instance;
  return &instance;
}

namespace mirq {

CMirqCore& EngineCore() { return *MirqCoreOf(*getMirq()); }

}  // namespace mirq

CMirqCore* MirqCoreOf(CMirqInf& engine) { return engine.core_; }
