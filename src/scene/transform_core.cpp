#include "scene/transform_core.h"

#include "scene/effect_core.h"

namespace {

// Conversions as files and hosts expect them: pi rounded to float, divided before multiplied.
D3DXVECTOR3 ToRadians(const _D3DVECTOR& d) {
  return {d.x / 180.0f * D3DX_PI, d.y / 180.0f * D3DX_PI, d.z / 180.0f * D3DX_PI};
}

D3DXVECTOR3 ToDegrees(const D3DXVECTOR3& r) {
  return {r.x / D3DX_PI * 180.0f, r.y / D3DX_PI * 180.0f, r.z / D3DX_PI * 180.0f};
}

constexpr uint32_t kGizmoYellow = 0xFFFFFF00;
constexpr size_t kGizmoKeys = 101;  // an edited path has at most one key per frame

}  // namespace

CTransformCore::CTransformCore() {
  D3DXMatrixIdentity(&local_);
  D3DXMatrixIdentity(&world_);
}

CTransformCore::CTransformCore(const CTransformCore& other) : CTransformCore() {
  effect_ = other.effect_;
  path_.AssignTrack(other.path_);
  centre_.AssignTrack(other.centre_);
  CreatePathGizmo();
}

CTransformCore::~CTransformCore() = default;

void CTransformCore::UpdateMatrices(float progress) {
  if (localInputs_.Unchanged(path_, centre_)) {
    if (!worldIsLocal_) world_ = local_;
    worldIsLocal_ = true;
    return;
  }
  localInputs_.Remember(path_, centre_);
  _TransformDataParams v;
  path_.GetValue(progress, v);
  D3DXVECTOR3 c;
  centre_.GetValue(progress, c);

  D3DXMATRIX rx, ry, rz, s, t, centre;
  D3DXMatrixRotationX(&rx, v.rotation.x);
  D3DXMatrixRotationY(&ry, v.rotation.y);
  D3DXMatrixRotationZ(&rz, v.rotation.z);
  D3DXMatrixScaling(&s, v.scale.x, v.scale.y, v.scale.z);
  D3DXMatrixTranslation(&t, v.position.x, v.position.y, v.position.z);
  D3DXMatrixTranslation(&centre, c.x, c.y, c.z);
  D3DXMATRIX r = rx * ry * rz;
  local_ = centre * s * r * t;
  world_ = local_;
  worldIsLocal_ = true;
}

_TransformDataParams CTransformCore::PathAt(int frame) const {
  _TransformDataParams v;
  path_.GetValue(mirq::FrameProgress(frame), v);
  return v;
}

long CTransformCore::SetPathPart(D3DXVECTOR3 _TransformDataParams::*part, const D3DXVECTOR3& value, int frame,
                                 bool rebuildGizmo) {
  if (static_cast<unsigned>(frame) > 100u) return E_FAIL;
  _TransformDataParams v = PathAt(frame);
  v.*part = value;
  v.reserved = 0;
  path_.SetValue(v, frame);
  if (rebuildGizmo) BuildPathGizmo();
  return 0;
}

long CTransformCore::SetMove(const _D3DVECTOR& position, int frame) {
  return SetPathPart(&_TransformDataParams::position, position, frame, true);
}

long CTransformCore::SetRotate(const _D3DVECTOR& degrees, int frame) {
  return SetPathPart(&_TransformDataParams::rotation, ToRadians(degrees), frame, true);
}

long CTransformCore::SetScale(const _D3DVECTOR& scale, int frame) {
  return SetPathPart(&_TransformDataParams::scale, scale, frame, true);
}

long CTransformCore::GetPosition(_D3DVECTOR& position, int frame) const {
  position = PathAt(frame).position;
  return 0;
}

long CTransformCore::GetRotate(_D3DVECTOR& degrees, int frame) const {
  degrees = ToDegrees(PathAt(frame).rotation);
  return 0;
}

long CTransformCore::GetScale(_D3DVECTOR& scale, int frame) const {
  scale = PathAt(frame).scale;
  return 0;
}

int CTransformCore::CreatePathFrame(int frame) {
  constexpr int kFailed = static_cast<int>(E_FAIL);
  if (path_.CreatePath() != 0 || BuildPathGizmo() != 0) return kFailed;
  if (path_.CreateFrame(frame) != 0 || BuildPathGizmo() != 0) return 0;
  return static_cast<int>(path_.GetKeys().size()) - 1;
}

long CTransformCore::DeletePathFrame(int frame) {
  if (path_.DeleteFrame(frame) != 0) return E_FAIL;
  return BuildPathGizmo();
}

// A static path has no gizmo to rebuild; the deletion itself succeeded.
long CTransformCore::DeleteAllPathFrame() {
  if (path_.DeletePath() != 0) return E_FAIL;
  gizmo_.clear();
  return 0;
}

long CTransformCore::CopyPathFrame(int frame) { return path_.CopyFrame(frame); }
long CTransformCore::PastePathFrame(int frame) { return path_.PasteFrame(frame); }
int CTransformCore::IsCopyPathFrame() { return path_.IsCopyFrame(); }
long CTransformCore::CheckUpPathFrame(std::vector<int>& frames) { return path_.CheckUpFrame(frames); }

void CTransformCore::CreatePathGizmo() {
  if (hasGizmo_) return;
  hasGizmo_ = true;
}

// Key positions come from the world matrix, so they lie in the space of the node's parent.
// Odd vertices carry the length of the segment that ends at them, for the dashed line.
long CTransformCore::BuildPathGizmo() {
  if (!hasGizmo_) return 0;
  if (path_.State() == PATH_NONE) return E_FAIL;
  // Room for a key at every frame at the first build, so later edits do not reallocate; a node
  // that is loaded but never edited holds none.
  if (gizmo_.capacity() == 0) gizmo_.reserve(kGizmoKeys);
  gizmo_.clear();
  for (const auto& key : path_.GetKeys()) {
    UpdateMatrices(mirq::FrameProgress(key.first));
    PathGizmoVertex vertex{world_._41, world_._42, world_._43, kGizmoYellow, 0.0f, 0.0f};
    if (gizmo_.size() % 2 == 1) {
      const PathGizmoVertex& previous = gizmo_.back();
      D3DXVECTOR3 segment(vertex.x - previous.x, vertex.y - previous.y, vertex.z - previous.z);
      vertex.u = D3DXVec3Length(&segment);
    }
    gizmo_.push_back(vertex);
  }
  return 0;
}

mirq::SceneContext& CTransformCore::Context() const {
  return effect_ ? effect_->context() : mirq::SceneContext::Detached();
}
