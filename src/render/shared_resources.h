// What every effect draws with and the device creates once: the editor helpers' geometry, the
// signal pictures of the live channels, the vertex fragments of object shading and the shared
// effects. Device-dependent objects (the editor line effect and the line drawer) are released
// and restored around a reset of the back buffer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "gfx/buffer.h"
#include "gfx/device.h"
#include "gfx/effect.h"
#include "gfx/fragment_library.h"
#include "gfx/line_drawer.h"
#include "gfx/streaming_texture.h"
#include "gfx/texture.h"
#include "fx/filter_chain.h"
#include "mirq/MirqMath.h"
#include "render/magnification_cache.h"
#include "render/object_uniforms.h"

namespace mirq {

// Shader sources that carry vertex fragments, and the effects made from the others.
constexpr std::array<int, 5> kFragmentSources = {128, 129, 130, 134, 137};
constexpr int kGreyShadeEffect = 136;
constexpr int kGreyTransitEffect = 143;
constexpr int kObjectLineEffect = 139;
constexpr int kEditorLineEffect = 140;
constexpr int kCardStackEffect = 150;
constexpr int kSignalPictures = 10;

// Object textures: linear magnification, anisotropic minification, linear mip levels.
constexpr gfx::SamplerDesc kObjectSampler{.filter = gfx::TextureFilter::Linear, .maxAnisotropy = 8};

class SharedResources final : public FilterEffectSource {
 public:
  // Builds everything in start-up order; null with the reason when a part fails. Sources
  // that are not built into the library yet are skipped.
  static std::unique_ptr<SharedResources> Create(gfx::Device& device, int gridHalfCount, std::string* error);
  ~SharedResources();

  // Around a reset of the back buffer.
  void ReleaseDeviceObjects();
  bool RestoreDeviceObjects(std::string* error);

  gfx::Buffer& grid() { return *grid_; }
  int gridVertexCount() const { return gridVertexCount_; }
  gfx::Buffer& cameraBody() { return *cameraBody_; }
  gfx::Buffer& cameraBodyIndices() { return *cameraBodyIndices_; }
  const std::array<D3DXVECTOR3, 8>& cameraOutline() const { return cameraOutline_; }
  gfx::Buffer& frustumLines() { return *frustumLines_; }
  gfx::Buffer& icons() { return *icons_; }
  // An object's bounding box: the renderer writes each object's box into the one vertex buffer.
  gfx::Buffer& boxLines() { return *boxLines_; }
  gfx::Buffer& boxIndices() { return *boxIndices_; }

  // The picture shown for live channel 0..9: the host's frame while it gives one, else the
  // channel's signal picture; null when neither exists.
  const gfx::Texture* channelPicture(int channel) const;
  // The host's frame for channel 0..9: RGBA8, top row first. A frame of the size before is
  // written in place; false, changing nothing, for a size the device cannot hold.
  bool SetLiveFrame(int channel, const void* rgba, int width, int height, uint32_t rowBytes, std::string* error);
  void ClearLiveFrame(int channel);

  gfx::FragmentLibrary& fragments() { return fragments_; }
  ObjectUniformCache& objectUniforms() { return objectUniforms_; }
  MagnificationCache& magnification() { return magnification_; }
  gfx::Effect* greyShadeEffect() { return greyShade_.get(); }
  gfx::Effect* greyTransitEffect() { return greyTransit_.get(); }
  gfx::Effect* cardStackEffect() { return cardStack_.get(); }
  // The grey shade's or the grey transit's effect by its shader file; null for another.
  gfx::Effect* SharedEffect(int shaderFile) override;
  gfx::Effect* objectLineEffect() { return objectLine_.get(); }
  gfx::Effect* editorLineEffect() { return editorLine_.get(); }
  gfx::LineDrawer* lineDrawer() { return lineDrawer_.get(); }
  // The key marker of motion paths; null without its picture.
  const gfx::Texture* pathIcon() const { return pathIcon_.get(); }

 private:
  explicit SharedResources(gfx::Device& device) : device_(device) {}
  bool CreateGeometry(int gridHalfCount, std::string* error);
  void LoadSignalPictures();
  bool GatherFragments(std::string* error);
  bool CreateSharedEffects(std::string* error);

  gfx::Device& device_;
  std::unique_ptr<gfx::Buffer> grid_;
  int gridVertexCount_ = 0;
  std::unique_ptr<gfx::Buffer> cameraBody_;
  std::unique_ptr<gfx::Buffer> cameraBodyIndices_;
  std::array<D3DXVECTOR3, 8> cameraOutline_{};
  std::unique_ptr<gfx::Buffer> frustumLines_;
  std::unique_ptr<gfx::Buffer> icons_;
  std::unique_ptr<gfx::Buffer> boxLines_;
  std::unique_ptr<gfx::Buffer> boxIndices_;
  std::array<std::unique_ptr<gfx::Texture>, kSignalPictures> signalPictures_;
  std::array<std::unique_ptr<gfx::StreamingTexture>, kSignalPictures> liveFrames_;
  gfx::FragmentLibrary fragments_;
  ObjectUniformCache objectUniforms_;  // after the library: destroyed before its programs
  MagnificationCache magnification_;
  std::unique_ptr<gfx::Effect> greyShade_;
  std::unique_ptr<gfx::Effect> greyTransit_;
  std::unique_ptr<gfx::Effect> cardStack_;
  std::unique_ptr<gfx::Effect> objectLine_;
  std::unique_ptr<gfx::Effect> editorLine_;
  std::unique_ptr<gfx::LineDrawer> lineDrawer_;
  std::unique_ptr<gfx::Texture> pathIcon_;
};

}  // namespace mirq
