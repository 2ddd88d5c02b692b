// What a shape effect needs from the object it is attached to, as scene reaches the engine
// through its context: the object's program, whose uniforms the effect writes before each
// draw, and a relink when the effect's fragment changes.
#pragma once

#include <cstddef>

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
