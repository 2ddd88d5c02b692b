// Where an effect's objects stand, as a box in world space, for framing the editor views.
#pragma once

#include <mirq/MirqMath.h>

#include <optional>

class CEffectInf;

namespace mirq_tool {

struct SceneBox {
  D3DXVECTOR3 low, high;
  D3DXVECTOR3 Centre() const { return (low + high) * 0.5f; }
};

// The box round every object over the effect's course, each taken as reaching two units from
// its centre on every side in its own space (half the built-in plane's width: the exported
// classes tell no object's size); none without objects.
std::optional<SceneBox> ObjectBounds(CEffectInf* effect);

}  // namespace mirq_tool
