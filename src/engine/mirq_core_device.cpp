// The engine's device: start-up, resizing, read-back and release.
#include <string>

#include "engine/mirq_core.h"
#include "gfx/device.h"
#include "gfx/image_fit.h"
#include "platform/messages.h"
#include "platform/text.h"
#include "render/frame_renderer.h"
#include "render/picking.h"
#include "render/shared_resources.h"
#include "scene/effect_core.h"

long CMirqCore::Init(MirqWindow window) {
  if (device_) DeleteMirq();
  window_ = window;
  std::string error;
  device_ = mirq::gfx::Device::Create(
      {.window = window, .width = static_cast<int>(width_), .height = static_cast<int>(height_),
       .noMultisample = !multisample_, .keepAlpha = outputAlpha_},
      &error);
  if (!device_) return E_FAIL;
  if (InitObjects() != S_OK) {
    mirq::ShowMessage(L"InitObjects", L"");
    return E_FAIL;
  }
  return S_OK;
}

long CMirqCore::InitObjects() {
  ReadDefaultFileList();
  device_->SetDepthTest(true);
  D3DXMatrixPerspectiveFovLH(&projection_, D3DX_PI / 4, static_cast<float>(width_) / static_cast<float>(height_),
                             0.1f, 100.0f);
  CreateViewCameras();
  std::string error;
  resources_ = mirq::SharedResources::Create(*device_, gridHalfCount_, &error);
  if (!resources_) return E_FAIL;
  for (const auto& effect : effects_) effect->Attach(this, device_.get());
  return NewProject();
}

void CMirqCore::UseDevice() {
  if (device_) device_->MakeCurrent(nullptr);
}

long CMirqCore::SetPixel(unsigned width, unsigned height) {
  width_ = width;
  height_ = height;
  // Before start-up there is nothing to reset: the device is made at this size.
  if (!device_) return S_OK;
  std::string error;
  resources_->ReleaseDeviceObjects();
  animations_.OnLostDevice();
  if (!device_->Resize(static_cast<int>(width), static_cast<int>(height), &error)) return E_FAIL;
  if (!resources_->RestoreDeviceObjects(&error)) return E_FAIL;
  animations_.OnResetDevice();
  // The editor's habit: its small default view is a wireframe, its large one solid. It holds
  // for the editor's views; the effect's own picture is what goes on air at any size.
  if (width == 640) wireframe_ = true;
  if (width == 1024) wireframe_ = false;
  return S_OK;
}

long CMirqCore::SetSamples(int samples) {
  if (samples != 1 && samples != 4) return E_FAIL;
  std::string error;
  if (device_ && !device_->SetMultisampledBackBuffer(samples == 4, &error)) {
    mirq::ShowMessage(mirq::Utf8ToWide(error).c_str(), L"OpenGL");
    return E_FAIL;
  }
  multisample_ = samples == 4;
  return S_OK;
}

long CMirqCore::SetOutputAlpha(bool on) {
  std::string error;
  if (device_ && !device_->SetKeepAlpha(on, &error)) {
    mirq::ShowMessage(mirq::Utf8ToWide(error).c_str(), L"OpenGL");
    return E_FAIL;
  }
  outputAlpha_ = on;
  return S_OK;
}

void CMirqCore::DeleteMirq() {
  ShutdownEffect();
  // Whatever the effects left in the cache holds no GL object past the device.
  animations_.OnLostDevice();
  resources_.reset();
  device_.reset();
  window_ = 0;
}

long CMirqCore::ReadFrame(void* rgba, unsigned rowBytes) {
  if (!device_ || !rgba || rowBytes < width_ * 4) return E_FAIL;
  std::string error;
  return device_->ReadFrame(rgba, rowBytes, &error) ? S_OK : E_FAIL;
}

long CMirqCore::Render(int view, float progress, MirqWindow window) {
  CEffectCore* effect = CurrentEffect();
  if (!effect) return E_FAIL;
  return mirq::RenderFrame(*this, *effect, view, progress, window);
}

_TREEITEM* CMirqCore::Choose(float x, float y, int view, int progress) {
  CEffectCore* effect = CurrentEffect();
  return effect ? mirq::Choose(*this, *effect, x, y, view, progress, pickedIndex_) : nullptr;
}

long CMirqCore::SetChannelFrame(int channel, const void* rgba, unsigned width, unsigned height, unsigned rowBytes) {
  constexpr unsigned kLargest = 1u << 15;  // beyond any GL texture limit; the device says the rest
  if (!resources_ || channel < 1 || channel > mirq::kSignalPictures || !rgba || width == 0 || height == 0 ||
      width > kLargest || height > kLargest || rowBytes / 4 < width)
    return E_FAIL;
  std::string error;
  const mirq::gfx::PixelView fitted = mirq::gfx::FitToShape(
      {static_cast<const uint8_t*>(rgba), static_cast<int>(width), static_cast<int>(height), rowBytes},
      static_cast<int>(width_), static_cast<int>(height_), channelFits_[channel - 1], fittedFrame_);
  if (!resources_->SetLiveFrame(channel - 1, fitted.rgba, fitted.width, fitted.height, fitted.rowBytes, &error)) {
    if (!error.empty()) mirq::ShowMessage(mirq::Utf8ToWide(error).c_str(), L"OpenGL");
    return E_FAIL;
  }
  return S_OK;
}

long CMirqCore::SetChannelFit(int channel, int fit) {
  if (channel < 1 || channel > mirq::kSignalPictures || fit < MIRQ_FIT_INSIDE || fit > MIRQ_FIT_STRETCH) return E_FAIL;
  channelFits_[channel - 1] = static_cast<MIRQ_CHANNEL_FIT>(fit);
  return S_OK;
}

long CMirqCore::ClearChannelFrame(int channel) {
  if (!resources_ || channel < 1 || channel > mirq::kSignalPictures) return E_FAIL;
  resources_->ClearLiveFrame(channel - 1);
  return S_OK;
}
