// GlObject: owns one GL object name, deletes it on destruction and keeps the live count.
// The GL context that made it must be current when it is destroyed.
#pragma once

#include <cstdint>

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
  // Unique to this object in the process, 0 for none. GL hands a deleted object's name to the
  // next one made; what caches a binding compares serials so that it cannot mistake the two.
  uint64_t serial() const { return serial_; }

 private:
  GlObject(GlObjectKind kind, unsigned name, uint64_t serial) : kind_(kind), name_(name), serial_(serial) {}
  void Release();

  GlObjectKind kind_ = GlObjectKind::Buffer;
  unsigned name_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace mirq::gfx
