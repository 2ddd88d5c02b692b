// LineDrawer: polylines of a given width in pixels, in the back buffer or any target.
// Draws with alpha blending and no culling, leaving the caller's depth states in force, and
// puts the device's render state back afterwards. Needs the device alive while it lives.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gfx/effect.h"
#include "gfx/thick_line_geometry.h"
#include "mirq/MirqMath.h"

namespace mirq::gfx {

class Device;

class LineDrawer {
 public:
  static std::unique_ptr<LineDrawer> Create(Device& device);

  void SetWidth(float pixels) { width_ = pixels; }
  float width() const { return width_; }

  // One polyline through points transformed by transform (row vectors: p * transform gives
  // clip space). argb is a packed 0xAARRGGBB colour.
  bool DrawTransformed(std::span<const D3DXVECTOR3> points, const D3DXMATRIX& transform, uint32_t argb);
  // One polyline through pixel positions of the current target, (0, 0) at its top-left.
  bool Draw(std::span<const D3DXVECTOR2> points, uint32_t argb);

 private:
  LineDrawer(Device& device, std::unique_ptr<Effect> effect) : device_(device), effect_(std::move(effect)) {}
  bool DrawClip(std::span<const D3DXVECTOR4> clip, uint32_t argb);

  Device& device_;
  std::unique_ptr<Effect> effect_;
  float width_ = 1.0f;
  // Scratch space kept between draws, so that drawing allocates nothing once warm.
  std::vector<D3DXVECTOR4> clip_;
  std::vector<LineVertex> vertices_;
};

}  // namespace mirq::gfx
