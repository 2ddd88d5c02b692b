// CMirqCore: what the engine owns behind its handle — the open effects and the current one,
// the viewport size and the tables every effect shares.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "library/default_file_list.h"
#include "library/file_operations.h"
#include "mirq/MirqTypes.h"
#include "render/render_context.h"
#include "render/shared_resources.h"
#include "scene/animation_cache.h"
#include "scene/category_table.h"
#include "scene/mesh_cache.h"
#include "scene/view_camera.h"
#include "text/text_mesh_builder.h"

class CEffectCore;
class CEffectInf;

// The engine is the context of its effects: the first engine made is also the one that
// things made outside any effect fall back to.
class CMirqCore final : public mirq::RenderContext {
 public:
  CMirqCore();
  ~CMirqCore();
  CMirqCore(const CMirqCore&) = delete;
  CMirqCore& operator=(const CMirqCore&) = delete;

  // Creates the GL device for the window (0: offscreen) and everything effects share, then a
  // first effect. E_FAIL without a usable GL implementation; the engine then still works
  // without drawing.
  long Init(MirqWindow window);
  // Samples per pixel of the back buffer (see CMirqInf::SetSamples); kept across Init.
  long SetSamples(int samples);
  // Whether frames keep alpha (see CMirqInf::SetOutputAlpha); kept across Init.
  long SetOutputAlpha(bool on);
  // A host may draw with a GL context of its own between calls: every member that draws or
  // holds GL objects makes the engine's context current again first.
  void UseDevice();
  // New back-buffer size: device-dependent objects are released and restored around it.
  long SetPixel(unsigned width, unsigned height);
  // Releases every effect and every GL object; Init may run again afterwards.
  void DeleteMirq();
  long ReadFrame(void* rgba, unsigned rowBytes);
  // Host frames of live channels 1..10; see CMirqInf::SetChannelFrame.
  long SetChannelFrame(int channel, const void* rgba, unsigned width, unsigned height, unsigned rowBytes);
  long ClearChannelFrame(int channel);
  long SetChannelFit(int channel, int fit);

  MIRQ_LANGUAGE_TYPE language() const override { return language_; }
  void setLanguage(MIRQ_LANGUAGE_TYPE language) { language_ = language; }
  mirq::gfx::Device* device() const override { return device_.get(); }
  mirq::SharedResources* resources() const override { return resources_.get(); }
  mirq::gfx::FragmentLibrary* fragments() override;
  mirq::gfx::Effect* objectLineEffect() override;
  const D3DXMATRIX& projection() const { return projection_; }
  void setProjection(const D3DXMATRIX& projection) override { projection_ = projection; }
  float currentProgress() const override { return currentProgress_; }
  void setCurrentProgress(float progress) override { currentProgress_ = progress; }
  // Draws the current effect in a view (0..3) at a progress (0..100).
  long Render(int view, float progress, MirqWindow window);
  bool wireframe() const override { return wireframe_; }
  // Picks in the current effect; see CMirqInf::Choose.
  _TREEITEM* Choose(float x, float y, int view, int progress);
  // The chosen hit's index: -1 the camera, -2 nothing.
  int pickedIndex() const { return pickedIndex_; }

  // The effect list. The current effect exists while 0 <= currentIndex < effect count.
  long NewProject();
  long SetRenderEffect(int index);
  CEffectCore* CurrentEffect() const;
  int EffectCount() const { return static_cast<int>(effects_.size()); }
  long DelEffect(CEffectInf* effect);
  long ShutdownEffect();
  // Appends the effect of a file; the current index stays. E_FAIL leaves the list unchanged.
  long LoadEffect(const wchar_t* path);
  long SaveEffect(const wchar_t* path, int embed);
  int currentIndex() const { return currentIndex_; }
  // A new effect joined to this engine, appended to the list; the current index stays.
  CEffectCore& AppendEffect();

  // The default file list of the application folder: read once at start-up; the view number
  // and the taken identifiers are read from the file at each call.
  void ReadDefaultFileList();
  const mirq::DefaultFileList& defaults() const { return defaults_; }
  long GetViewNum(unsigned long& number) const;
  long SetViewNum(unsigned long number) const;
  // Whether id may be given to the current effect; flag 0 accepts the effect's own identifier.
  bool IsUseID(unsigned long id, int flag);

  // The three editor view cameras (views 1, 2 and 3), made and reset at start-up.
  void CreateViewCameras();
  // The camera record of view 1..3; null for other views or before start-up.
  ViewCamera* ViewCameraOf(int view) override;
  const std::vector<ViewCamera>& viewCameras() const { return viewCameras_; }

  // The library operations of the host's browser, with their copy source.
  mirq::LibraryFiles& libraryFiles() { return libraryFiles_; }

  const mirq::CategoryTable& categories() const override { return categories_; }
  uint32_t width() const override { return width_; }
  uint32_t height() const override { return height_; }
  // Shared by the materials of every effect.
  mirq::AnimationCache& animations() override { return animations_; }
  // Meshes of object files, shared by every object of every effect that shows one.
  mirq::MeshCache& meshes() override { return meshes_; }
  mirq::text::TextMeshBuilder& textMeshes() override { return textMeshes_; }

  std::vector<uint8_t> LightPreview(const CLightCore& light) override;
  std::vector<uint8_t> MaterialPreview(const CMaterialCore& material) override;
  std::vector<uint8_t> PathPreview(const CTransformCore& path) override;
  std::vector<uint8_t> FontPreview(const CObjectCore& object) override;
  std::vector<uint8_t> EffectPreview(CEffectCore& effect) override;

 private:
  void Renumber();

  long InitObjects();

  // Declared first: released last, after everything drawn with it.
  std::unique_ptr<mirq::gfx::Device> device_;
  std::unique_ptr<mirq::SharedResources> resources_;
  MirqWindow window_ = 0;
  MIRQ_LANGUAGE_TYPE language_ = MIRQ_LANGUAGE_CHINESE;
  D3DXMATRIX projection_;
  bool wireframe_ = false;
  bool multisample_ = true;
  bool outputAlpha_ = false;
  std::array<MIRQ_CHANNEL_FIT, mirq::kSignalPictures> channelFits_{};  // MIRQ_FIT_INSIDE
  std::vector<uint8_t> fittedFrame_;  // scratch of the channel frames fitted inside
  float currentProgress_ = 0;
  int gridHalfCount_ = 10;
  mirq::text::TextMeshBuilder textMeshes_;
  mirq::AnimationCache animations_;  // outlives the effects, whose materials release entries
  // Before the effects: their objects give their meshes back when the effects go.
  mirq::MeshCache meshes_{*this};
  std::vector<std::unique_ptr<CEffectCore>> effects_;
  int currentIndex_ = 0;
  int pickedIndex_ = -2;
  mirq::CategoryTable categories_;
  std::vector<ViewCamera> viewCameras_;
  mirq::DefaultFileList defaults_;
  mirq::LibraryFiles libraryFiles_;
  std::vector<uint32_t> usedIds_;
  uint32_t width_ = 640;
  uint32_t height_ = 480;
};
