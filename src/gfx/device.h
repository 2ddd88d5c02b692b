// Device: the engine's OpenGL device. Owns the EGL context and the back buffer, holds the
// current render target, render state, program and textures, and draws.
//
// Conventions are Direct3D's, set up once here so the scene code keeps them:
//  - clip-space z runs 0..1 and row 0 of every render target is its top row;
//  - triangles clockwise on screen are front faces; CullMode::CounterClockwise (the default)
//    culls the others;
//  - texture coordinate (0, 0) is the top-left texel.
// Every frame is drawn into the back buffer, the device's own width x height framebuffer with
// depth-stencil and no alpha (RGBA8 with alpha kept at 1), 4x multisampled when the
// implementation offers it. With keepAlpha the back buffer keeps the alpha that clears and
// blends write: premultiplied colour, for a host that keys the frame over its own picture.
// Present shows it in a window (resolve, flipped blit, swap) or, for window 0, just resolves it
// for ReadFrame.
//
// Lifetime: Create makes the context current on the calling thread; every resource (buffers,
// textures, programs, effects...) must be destroyed before the device. Single-threaded.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "gfx/gfx_types.h"
#include "gfx/gl_object.h"
#include "gfx/sampler_cache.h"
#include "mirq/MirqTypes.h"

namespace mirq::gfx {

class Buffer;
class EglContext;
class Program;
class RenderTarget;
class Texture;

struct DeviceDesc {
  MirqWindow window = 0;       // 0: headless
  int width = 0;               // 0: 640
  int height = 0;              // 0: 480
  bool noMultisample = false;  // a single-sampled back buffer even where 4x is offered
  bool keepAlpha = false;      // a back buffer with alpha
  // The most anisotropic filtering samplers get. 0: what they ask for on a GPU, none on a
  // software rasteriser, where a pixel seen at a grazing angle costs a rasteriser thread its
  // whole frame.
  int anisotropyLimit = 0;
};

// Whether a GL_RENDERER string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(std::string_view renderer);

struct DrawDesc {
  Primitive primitive = Primitive::TriangleList;
  const VertexLayout* layout = nullptr;
  // The vertices: a vertex buffer (from byte vertexOffset on), or bytes in memory that are
  // copied for this one draw.
  const Buffer* vertices = nullptr;
  size_t vertexOffset = 0;
  const void* vertexData = nullptr;
  size_t vertexDataBytes = 0;
  // With an index buffer, first and count are in indices; otherwise in vertices. Index values
  // are not checked against the vertices, as in Direct3D.
  const Buffer* indices = nullptr;
  IndexType indexType = IndexType::UInt16;
  uint32_t first = 0;
  uint32_t count = 0;
};

class Device {
 public:
  static constexpr int kTextureUnits = 16;

  static std::unique_ptr<Device> Create(const DeviceDesc& desc, std::string* error);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  int width() const;
  int height() const;
  int samples() const;  // of the back buffer: 4 or 1
  const std::string& description() const { return description_; }  // GL renderer and version
  float anisotropyLimit() const { return samplers_.anisotropyLimit(); }  // 1: none
  bool softwareRasteriser() const { return softwareRasteriser_; }

  // Remakes the back buffer at the new size; its content is lost.
  bool Resize(int width, int height, std::string* error);
  // Remakes the back buffer with or without alpha (see DeviceDesc::keepAlpha); its content is
  // lost. On failure the back buffer stays as it was.
  bool SetKeepAlpha(bool on, std::string* error);
  bool keepsAlpha() const { return keepAlpha_; }
  // Remakes the back buffer multisampled (4x where offered) or single-sampled; its content is
  // lost. On failure the back buffer stays as it was.
  bool SetMultisampledBackBuffer(bool on, std::string* error);
  // For the frames that follow: whether they draw into the multisampled back buffer, or into
  // a single-sampled one of the same size (made when first asked for), for frames with no edge
  // to smooth. The back buffer that reads, presents and resolves is the one last chosen. With a
  // single-sampled back buffer this changes nothing. False, keeping the choice, when the
  // single-sampled buffer cannot be made.
  bool UseSmoothedFrames(bool smoothed, std::string* error);

  // Target of the following clears and draws; null is the back buffer. The viewport covers
  // the whole target. A multisampled target is resolved when the device leaves it.
  void SetRenderTarget(RenderTarget* target);
  RenderTarget* renderTarget() const { return target_; }
  // Call before a pass that samples pictures drawn into other targets. A software rasteriser
  // otherwise ends the pass it is building at each draw that samples a picture still being
  // drawn, which costs the target's clear its place beside the draws: there this waits for
  // those pictures. A GPU orders the passes itself.
  void AwaitOffscreenDrawing();

  void Clear(const ClearDesc& desc);

  const RenderState& renderState() const { return state_; }
  void SetRenderState(const RenderState& state);
  void SetBlend(BlendMode mode);
  void SetDepthTest(bool on);
  void SetDepthWrite(bool on);
  void SetDepthFunc(DepthFunc func);
  void SetCull(CullMode mode);
  void SetFill(FillMode mode);
  void SetMultisample(bool on);

  void SetProgram(Program* program);
  Program* program() const { return program_; }
  // Binds a texture (null: none) and its sampler states to a unit (see Program::SamplerUnit);
  // false for a unit outside 0..kTextureUnits-1, such as the -1 of a sampler a program lacks.
  bool SetTexture(int unit, const Texture* texture, const SamplerDesc& sampler = {});

  // Draws with the current program, target, state and textures; false with the reason when
  // the desc is invalid (nothing is drawn then).
  bool Draw(const DrawDesc& desc, std::string* error = nullptr);

  // Makes the device's context current again, after a host drew with one of its own.
  bool MakeCurrent(std::string* error);
  // After GL calls that went round the device in its context (programs, textures, samplers,
  // buffers, vertex arrays): what it keeps bound is bound again at the next use. The context
  // must be current. MakeCurrent does it too, as a host may have drawn in the context.
  void ForgetBindings();
  // Shows the back buffer in the window; window 0 only finishes the frame for ReadFrame.
  bool Present(MirqWindow window, std::string* error);
  // Copies the last frame of the back buffer as RGBA8, top row first, rows rowBytes apart.
  bool ReadFrame(void* rgba, size_t rowBytes, std::string* error);

 private:
  Device() = default;
  bool Initialise(const DeviceDesc& desc, std::string* error);
  bool CreateBackBuffer(int width, int height, bool keepAlpha, std::string* error);
  void BindTarget();
  bool BindVertices(const DrawDesc& desc, std::string* error);
  void BindAttributes(const VertexLayout& layout, size_t base);

  // What the device last bound, so that a draw like the one before binds nothing again.
  // Objects are known by serial, never by GL name (GL reuses the names of deleted objects);
  // ForgetBindings clears it all.
  struct UnitBinding {
    uint64_t texture = 0;  // serial, 0 for none
    unsigned sampler = 0;
    bool known = false;
  };
  struct VertexBinding {
    uint64_t vertices = 0;  // serials
    uint64_t indices = 0;
    size_t base = 0;
    VertexLayout layout;
    bool known = false;
  };

  // Declared first so that it is destroyed last: every GL object below needs it.
  std::unique_ptr<EglContext> context_;
  std::unique_ptr<RenderTarget> smoothed_;  // multisampled where asked; else the only one
  std::unique_ptr<RenderTarget> plain_;     // single-sampled, for frames without edges
  RenderTarget* backBuffer_ = nullptr;      // one of the two: where frames draw now
  GlObject vertexArray_;
  std::unique_ptr<Buffer> streamBuffer_;  // vertices drawn from memory
  SamplerCache samplers_;
  std::string description_;
  bool multisample_ = true;
  bool keepAlpha_ = false;
  bool softwareRasteriser_ = false;
  bool offscreenDrawn_ = false;  // since the last AwaitOffscreenDrawing
  RenderTarget* target_ = nullptr;
  RenderState state_;
  Program* program_ = nullptr;
  unsigned programName_ = 0;
  unsigned enabledAttributes_ = 0;  // bit per VertexSemantic
  bool attributesKnown_ = true;     // whether GL has enabled just enabledAttributes_
  std::array<UnitBinding, kTextureUnits> units_{};
  VertexBinding vertexBinding_;
};

}  // namespace mirq::gfx
