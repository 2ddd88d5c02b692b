// The filter chain of a media: the picture it would show drawn through its filters, in list
// order, into work targets of the picture's size, before the object samples it. The targets
// belong to the chain, live from frame to frame and are made again only when the picture's
// size changes; two take turns, since a pass cannot read the target it draws into.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "fx/base_fx_core.h"

namespace mirq {
namespace gfx {
class Device;
class Effect;
class RenderTarget;
}  // namespace gfx

// The shared effects the filters draw with, by the shader file of their type's row.
class FilterEffectSource {
 public:
  virtual gfx::Effect* SharedEffect(int shaderFile) = 0;

 protected:
  ~FilterEffectSource() = default;
};

class FilterChain {
 public:
  FilterChain();
  ~FilterChain();
  FilterChain(const FilterChain&) = delete;
  FilterChain& operator=(const FilterChain&) = delete;

  // Draws input through the filters at progress; the device's render target and state are as
  // they were afterwards. A filter without its effect or a target that cannot be made fails
  // the chain: the media then shows no picture, as the record of the run says.
  void Run(gfx::Device& device, FilterEffectSource& effects, std::span<const std::unique_ptr<CBaseFxCore>> filters,
           const gfx::Texture* input, float progress);
  // What the media shows after the last run: input itself when every filter passed it
  // through, the last work target drawn, or null when the chain failed.
  const gfx::Texture* Apply(const gfx::Texture* input) const;
  // The work target the last run drew last; null when it drew nothing.
  gfx::RenderTarget* drawnTarget() const { return outcome_ == Outcome::kDrawn ? drawn_ : nullptr; }

  // The size the work targets were made for; 0 x 0 before the first pass.
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  enum class Outcome { kInput, kDrawn, kFailed };
  gfx::RenderTarget* Target(size_t index);

  std::array<std::unique_ptr<gfx::RenderTarget>, 2> targets_;
  int width_ = 0;
  int height_ = 0;
  Outcome outcome_ = Outcome::kInput;
  gfx::RenderTarget* drawn_ = nullptr;
};

}  // namespace mirq
