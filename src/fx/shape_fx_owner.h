// What a shape effect needs from the object it is attached to, as scene reaches the engine
// through its context: the object's program, whose uniforms the effect writes before each
// draw, a relink when the effect's fragment changes, and for the font effect the object's
// text shape.
#pragma once

#include <cstddef>

#include "mirq/MirqTypes.h"

namespace mirq {
namespace gfx {
class Program;
}

class ShapeFxOwner {
 public:
  // Null when the object has no linked program.
  virtual gfx::Program* VertexProgram() = 0;
  // Links the object's program again from its current fragments.
  virtual long RelinkShaders() = 0;

  // The font effect's hold on the object. The flag says the effect animates the text; only a
  // text object has a shape and font geometry, and other owners refuse both.
  virtual bool FontAnimated() const { return false; }
  virtual void SetFontAnimated(bool) {}
  virtual bool HasText() const { return false; }
  virtual long SetFontObject(float /*ext*/, float /*dev*/, float /*out*/) { return E_FAIL; }
  virtual long BuildFontGeometry() { return E_FAIL; }

 protected:
  ~ShapeFxOwner() = default;
};

// One part of an object's working copy: count vertices of eight floats each (position,
// normal, texture coordinate), the layout of a plain mesh vertex.
struct ShapeFxPart {
  static constexpr size_t kFloatsPerVertex = 8;
  float* vertices = nullptr;
  size_t count = 0;
};

}  // namespace mirq
