#include "view_bounds.h"

#include <mirq/mirq.h>

#include <algorithm>

namespace mirq_tool {
namespace {

constexpr float kReach = 2;
constexpr int kFrames[] = {0, 25, 50, 75, 100};  // where moving objects are sampled

// The object's own space into its parent's at a frame, as the engine composes it.
D3DXMATRIX LocalMatrix(CObjectInf* object, int frame) {
  _D3DVECTOR position{}, degrees{}, scale{1, 1, 1};
  D3DXVECTOR3 centre;
  object->GetPosition(position, frame);
  object->GetRotate(degrees, frame);
  object->GetScale(scale, frame);
  object->GetCentralPos(centre, frame);
  D3DXMATRIX c, s, rx, ry, rz, t;
  D3DXMatrixTranslation(&c, centre.x, centre.y, centre.z);
  D3DXMatrixScaling(&s, scale.x, scale.y, scale.z);
  D3DXMatrixRotationX(&rx, D3DXToRadian(degrees.x));
  D3DXMatrixRotationY(&ry, D3DXToRadian(degrees.y));
  D3DXMatrixRotationZ(&rz, D3DXToRadian(degrees.z));
  D3DXMatrixTranslation(&t, position.x, position.y, position.z);
  return c * s * rx * ry * rz * t;
}

void Grow(std::optional<SceneBox>& box, const D3DXVECTOR3& point) {
  if (!box) {
    box = SceneBox{point, point};
    return;
  }
  box->low = {std::min(box->low.x, point.x), std::min(box->low.y, point.y), std::min(box->low.z, point.z)};
  box->high = {std::max(box->high.x, point.x), std::max(box->high.y, point.y), std::max(box->high.z, point.z)};
}

void AddObject(CObjectInf* object, const D3DXMATRIX& parent, int frame, std::optional<SceneBox>& box) {
  const D3DXMATRIX world = LocalMatrix(object, frame) * parent;
  for (int corner = 0; corner < 8; ++corner) {
    const D3DXVECTOR3 local(corner & 1 ? kReach : -kReach, corner & 2 ? kReach : -kReach, corner & 4 ? kReach : -kReach);
    D3DXVECTOR3 placed;
    D3DXVec3TransformCoord(&placed, &local, &world);
    Grow(box, placed);
  }
  for (unsigned i = 0; i < object->GetChileNum(); ++i)
    if (CObjectInf* child = object->GetChild(static_cast<int>(i))) AddObject(child, world, frame, box);
}

}  // namespace

std::optional<SceneBox> ObjectBounds(CEffectInf* effect) {
  std::optional<SceneBox> box;
  if (!effect) return box;
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  for (int frame : kFrames)
    for (int i = 0; i < effect->GetChileNum(); ++i)
      if (CObjectInf* object = effect->GetChild(i)) AddObject(object, identity, frame, box);
  return box;
}

}  // namespace mirq_tool
