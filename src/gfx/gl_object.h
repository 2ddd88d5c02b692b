// GlObject: owns one GL object name, deletes it on destruction and keeps the live count.
// The GL context that made it must be current when it is destroyed.
#pragma once

#include "gfx/live_objects.h"

namespace mirq::gfx {

class GlObject {
 public:
  GlObject() = default;
  // Generates a new object of the kind; shaderStage is the GL shader type for Kind::Shader.
  static GlObject Create(GlObjectKind kind, unsigned shaderStage = 0);
  ~GlObject();
  GlObject(GlObject&& other) noexcept;
  GlObject& operator=(GlObject&& other) noexcept;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  unsigned name() const { return name_; }
  explicit operator bool() const { return name_ != 0; }

 private:
  GlObject(GlObjectKind kind, unsigned name) : kind_(kind), name_(name) {}
  void Release();

  GlObjectKind kind_ = GlObjectKind::Buffer;
  unsigned name_ = 0;
};

}  // namespace mirq::gfx
