// The path of a node as the editor views show it: a marker at every key and a dashed line
// through the keys in frame order (the vertices CTransformCore::BuildPathGizmo makes).
#pragma once

#include <memory>
#include <span>

#include "gfx/device.h"
#include "gfx/texture.h"
#include "mirq/MirqMath.h"
#include "render/shared_resources.h"
#include "scene/transform_core.h"

namespace mirq {

// The marker picture "images\par.bmp" of the application folder; null when it is missing or
// does not decode (markers are then drawn in the key colour alone).
std::unique_ptr<gfx::Texture> LoadPathIcon();

// worldViewProjection takes the key positions to clip space.
//  points: each key's marker, a square facing the viewer 0.02 of the target's height across
//          (the size a scaled point sprite of 0.02 gets), the icon times the key colour added
//          to what is there; depth tested but not written.
//  lines:  the keys joined by a line strip with the object-line effect's "RenderLine", whose
//          dashes are blended over what is there.
// False when nothing could be drawn (no keys to join, no program). The device's render state
// is as it was before.
bool DrawPathGizmo(gfx::Device& device, SharedResources& shared, std::span<const PathGizmoVertex> keys,
                   const D3DXMATRIX& worldViewProjection, bool points, const gfx::Texture* icon);

}  // namespace mirq
