#include "render/shared_resources.h"

#include <cwchar>

#include "gfx/embedded_shaders.h"
#include "gfx/texture_loader.h"
#include "platform/paths.h"
#include "render/editor_geometry.h"
#include "render/path_gizmo.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

template <typename T>
std::unique_ptr<gfx::Buffer> MakeBuffer(gfx::BufferKind kind, const T* data, size_t count, std::string* error,
                                        bool dynamic = false) {
  return gfx::Buffer::Create({.kind = kind, .size = count * sizeof(T), .data = data, .dynamic = dynamic}, error);
}

std::string ShaderFileName(int number) { return "shader " + std::to_string(number); }

// An effect from a built-in source; a source not built in yet leaves no effect and no error.
bool MakeEffect(gfx::Device& device, int number, std::unique_ptr<gfx::Effect>& effect, std::string* error) {
  if (effect) return true;
  const char* source = gfx::EmbeddedShader(number);
  if (!source) return true;
  effect = gfx::Effect::Create(device, source, ShaderFileName(number));
  if (!effect && error) *error = "the effect of " + ShaderFileName(number) + " does not build";
  return effect != nullptr;
}

}  // namespace

std::unique_ptr<SharedResources> SharedResources::Create(gfx::Device& device, int gridHalfCount, std::string* error) {
  std::unique_ptr<SharedResources> shared(new SharedResources(device));
  if (!shared->CreateGeometry(gridHalfCount, error)) return nullptr;
  shared->LoadSignalPictures();
  shared->pathIcon_ = LoadPathIcon();
  if (!shared->GatherFragments(error) || !shared->CreateSharedEffects(error) || !shared->RestoreDeviceObjects(error))
    return nullptr;
  return shared;
}

SharedResources::~SharedResources() = default;

bool SharedResources::CreateGeometry(int gridHalfCount, std::string* error) {
  std::vector<ColorVertex> grid = GridVertices(gridHalfCount);
  auto body = CameraBodyVertices();
  auto bodyIndices = CameraBodyIndices();
  auto icons = IconVertices();
  gridVertexCount_ = static_cast<int>(grid.size());
  cameraOutline_ = CameraOutlinePoints();
  grid_ = MakeBuffer(gfx::BufferKind::Vertex, grid.data(), grid.size(), error);
  cameraBody_ = MakeBuffer(gfx::BufferKind::Vertex, body.data(), body.size(), error);
  cameraBodyIndices_ = MakeBuffer(gfx::BufferKind::Index, bodyIndices.data(), bodyIndices.size(), error);
  // Filled by the effect camera every frame.
  frustumLines_ = MakeBuffer<ColorVertex>(gfx::BufferKind::Vertex, nullptr, 8, error, true);
  icons_ = MakeBuffer(gfx::BufferKind::Vertex, icons.data(), icons.size(), error);
  boxLines_ = MakeBuffer<BoxVertex>(gfx::BufferKind::Vertex, nullptr, std::tuple_size_v<BoxVertices>, error, true);
  const auto& boxIndices = CObjectCore::BoxIndices();
  boxIndices_ = MakeBuffer(gfx::BufferKind::Index, boxIndices.data(), boxIndices.size(), error);
  return grid_ && cameraBody_ && cameraBodyIndices_ && frustumLines_ && icons_ && boxLines_ && boxIndices_;
}

void SharedResources::LoadSignalPictures() {
  for (int k = 0; k < kSignalPictures; ++k) {
    wchar_t name[64];
    std::swprintf(name, std::size(name), L"images\\SignalPicture\\signal%d.png", k + 1);
    std::filesystem::path file = ToFsPath(ResolveLibraryPath(name));
    // A missing picture is not reported: the channel then shows no picture.
    std::error_code missing;
    if (std::filesystem::is_regular_file(file, missing)) signalPictures_[static_cast<size_t>(k)] = gfx::LoadTextureFile(file);
  }
}

bool SharedResources::GatherFragments(std::string* error) {
  for (int number : kFragmentSources) {
    const char* source = gfx::EmbeddedShader(number);
    if (source && !fragments_.AddSource(source, ShaderFileName(number), error)) return false;
  }
  return true;
}

bool SharedResources::CreateSharedEffects(std::string* error) {
  const bool made = MakeEffect(device_, kGreyShadeEffect, greyShade_, error) &&
                    MakeEffect(device_, kGreyTransitEffect, greyTransit_, error) &&
                    MakeEffect(device_, kCardStackEffect, cardStack_, error) &&
                    MakeEffect(device_, kObjectLineEffect, objectLine_, error);
  // The line effect's lit technique takes a white light from the viewer; nothing else writes it.
  if (made && objectLine_) {
    objectLine_->SetVector("g_LightAmbient", D3DXVECTOR4(1, 1, 1, 1));
    objectLine_->SetVector("g_LightDiffuse", D3DXVECTOR4(1, 1, 1, 1));
    objectLine_->SetVector("g_LightDir", D3DXVECTOR3(0, 0, -1));
  }
  return made;
}

void SharedResources::ReleaseDeviceObjects() {
  lineDrawer_.reset();
  editorLine_.reset();
}

bool SharedResources::RestoreDeviceObjects(std::string* error) {
  if (!MakeEffect(device_, kEditorLineEffect, editorLine_, error)) return false;
  if (!lineDrawer_) lineDrawer_ = gfx::LineDrawer::Create(device_);
  if (!lineDrawer_ && error) *error = "the line drawer does not build";
  return lineDrawer_ != nullptr;
}

gfx::Effect* SharedResources::SharedEffect(int shaderFile) {
  if (shaderFile == kGreyShadeEffect) return greyShade_.get();
  if (shaderFile == kGreyTransitEffect) return greyTransit_.get();
  return nullptr;
}

const gfx::Texture* SharedResources::channelPicture(int channel) const {
  if (channel < 0 || channel >= kSignalPictures) return nullptr;
  const auto index = static_cast<size_t>(channel);
  if (liveFrames_[index]) return &liveFrames_[index]->texture();
  return signalPictures_[index].get();
}

bool SharedResources::SetLiveFrame(int channel, const void* rgba, int width, int height, uint32_t rowBytes,
                                   std::string* error) {
  if (channel < 0 || channel >= kSignalPictures || !rgba) return false;
  std::unique_ptr<gfx::StreamingTexture>& frame = liveFrames_[static_cast<size_t>(channel)];
  if (frame && frame->width() == width && frame->height() == height) return frame->Upload(rgba, rowBytes);
  const auto upload = device_.softwareRasteriser() ? gfx::StreamingUpload::Direct : gfx::StreamingUpload::UnpackBuffer;
  std::unique_ptr<gfx::StreamingTexture> made = gfx::StreamingTexture::Create(width, height, upload, error);
  if (!made || !made->Upload(rgba, rowBytes)) return false;
  frame = std::move(made);
  return true;
}

void SharedResources::ClearLiveFrame(int channel) {
  if (channel >= 0 && channel < kSignalPictures) liveFrames_[static_cast<size_t>(channel)].reset();
}

}  // namespace mirq
