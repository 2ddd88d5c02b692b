#include "render/picking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "mirq/CCameraInf.h"
#include "mirq/CLightInf.h"
#include "mirq/CObjectInf.h"
#include "render/editor_geometry.h"
#include "render/render_context.h"
#include "render/view_projection.h"
#include "scene/camera_core.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/object_core.h"

namespace mirq {
namespace {

constexpr float kRayLength = 1000.0f;
constexpr float kIconReach = 0.02f;     // empty objects' icons
constexpr float kLightReach = 0.05f;    // light icons
constexpr float kPlaneReach = 0.05f;    // a ray along a triangle's plane

// The ray in a thing's local space, as the segment from its far end F to its start O.
struct LocalRay {
  D3DXVECTOR3 origin;     // O
  D3DXVECTOR3 direction;  // D
  D3DXVECTOR3 far;        // F = O + 1000 D
};

LocalRay ToLocal(const PickRay& ray, const D3DXMATRIX& world) {
  D3DXMATRIX inverse;
  D3DXMatrixInverse(&inverse, nullptr, &world);
  LocalRay local;
  D3DXVECTOR3 second;
  D3DXVec3TransformCoord(&local.origin, &ray.start, &inverse);
  D3DXVec3TransformCoord(&second, &ray.second, &inverse);
  local.direction = second - local.origin;
  local.far = local.origin + local.direction * kRayLength;
  return local;
}

// The closest points of segments p0-p1 and q0-q1, parameters clamped to 0..1: their distance
// and the parameter on the first.
std::pair<float, float> SegmentDistance(const D3DXVECTOR3& p0, const D3DXVECTOR3& p1, const D3DXVECTOR3& q0,
                                        const D3DXVECTOR3& q1) {
  const D3DXVECTOR3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
  const float a = D3DXVec3Dot(&d1, &d1), e = D3DXVec3Dot(&d2, &d2), f = D3DXVec3Dot(&d2, &r);
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) {
    s = t = 0;
  } else if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = D3DXVec3Dot(&d1, &r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = D3DXVec3Dot(&d1, &d2), denominator = a * e - b * b;
      s = denominator > 0 ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const D3DXVECTOR3 gap = (p0 + d1 * s) - (q0 + d2 * t);
  return {D3DXVec3Length(&gap), s};
}

// The first icon segment within reach of the ray gives the nearness of its closest point.
template <typename Segments>
std::optional<float> TouchIcon(const LocalRay& ray, const Segments& segments, float reach) {
  for (const auto& [a, b] : segments) {
    const auto [distance, s] = SegmentDistance(ray.far, ray.origin, a, b);
    if (distance < reach) return s;
  }
  return std::nullopt;
}

// The segments of an icon of the icon buffer: a strip joins neighbours, a list pairs them.
std::vector<std::pair<D3DXVECTOR3, D3DXVECTOR3>> IconSegments(const IconRange& range) {
  static const auto icons = IconVertices();
  std::vector<std::pair<D3DXVECTOR3, D3DXVECTOR3>> segments;
  auto at = [&](uint32_t i) { return D3DXVECTOR3(icons[i].x, icons[i].y, icons[i].z); };
  if (range.strip) {
    for (uint32_t i = range.first; i + 1 < range.first + range.count; ++i) segments.push_back({at(i), at(i + 1)});
  } else {
    for (uint32_t i = range.first; i + 1 < range.first + range.count; i += 2) segments.push_back({at(i), at(i + 1)});
  }
  return segments;
}

// One-sided: the ray must come from the side the winding faces. The nearness of the crossing,
// or, for a ray exactly along the plane, the start's distance from it when that is small.
std::optional<float> TouchTriangle(const LocalRay& ray, const D3DXVECTOR3& a, const D3DXVECTOR3& b,
                                   const D3DXVECTOR3& c) {
  const D3DXVECTOR3 ab = b - a, ac = c - a, along = ray.far - ray.origin;
  D3DXVECTOR3 normal;
  D3DXVec3Cross(&normal, &ab, &ac);
  const float det = D3DXVec3Dot(&normal, &along);
  if (det == 0) {
    D3DXVECTOR3 unit;
    D3DXVec3Normalize(&unit, &normal);
    const D3DXVECTOR3 fromA = ray.origin - a;
    const float distance = std::fabs(D3DXVec3Dot(&unit, &fromA));
    return distance < kPlaneReach ? std::optional(distance) : std::nullopt;
  }
  if (det < 0) return std::nullopt;
  const D3DXVECTOR3 farFromA = ray.far - a;
  const float s = D3DXVec3Dot(&normal, &farFromA) / det;
  if (s < 0 || s > 1) return std::nullopt;
  // Barycentric coordinates of the crossing point.
  const D3DXVECTOR3 p = ray.far + (ray.origin - ray.far) * s - a;
  const float abab = D3DXVec3Dot(&ab, &ab), abac = D3DXVec3Dot(&ab, &ac), acac = D3DXVec3Dot(&ac, &ac);
  const float pab = D3DXVec3Dot(&p, &ab), pac = D3DXVec3Dot(&p, &ac);
  const float denominator = abab * acac - abac * abac;
  if (denominator == 0) return std::nullopt;
  const float u = (acac * pab - abac * pac) / denominator;
  const float v = (abab * pac - abac * pab) / denominator;
  if (u < 0 || v < 0 || u + v > 1) return std::nullopt;
  return s;
}

// The slab test of O + t D, 0 <= t <= 1000, against the box.
bool CrossesBox(const LocalRay& ray, const D3DXVECTOR3& lo, const D3DXVECTOR3& hi) {
  float enter = 0, leave = kRayLength;
  const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float low[3] = {lo.x, lo.y, lo.z}, high[3] = {hi.x, hi.y, hi.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
      continue;
    }
    float t0 = (low[axis] - origin[axis]) / direction[axis], t1 = (high[axis] - origin[axis]) / direction[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

template <typename Vertex>
void TouchVertices(const LocalRay& ray, const std::vector<Vertex>& vertices, int index, std::vector<PickHit>& hits) {
  auto at = [&](size_t i) { return D3DXVECTOR3(vertices[i].x, vertices[i].y, vertices[i].z); };
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const D3DXVECTOR3 a = at(i), b = at(i + 1), c = at(i + 2);
    // Once as stored and once turned over, so either side can be picked.
    for (const auto& touch : {TouchTriangle(ray, a, b, c), TouchTriangle(ray, b, a, c)})
      if (touch) hits.push_back({PickHit::kObject, index, *touch});
  }
}

void TouchObjects(const CEffectCore& effect, const PickRay& ray, float currentProgress, std::vector<PickHit>& hits) {
  static const auto emptyIcon = IconSegments(kEmptyObjectIcon);
  const auto& objects = effect.objects();
  for (size_t i = 0; i < objects.size(); ++i) {
    CObjectCore& object = *objects[i];
    const int index = static_cast<int>(i);
    const LocalRay local = ToLocal(ray, object.WorldMatrix());
    if (object.isNull()) {
      if (auto s = TouchIcon(local, emptyIcon, kIconReach)) hits.push_back({PickHit::kObject, index, *s});
      continue;
    }
    object.RefreshVertices(currentProgress);
    if (!CrossesBox(local, object.boundsMinimum(), object.boundsMaximum())) continue;
    for (const MeshPart& part : object.workingParts()) {
      TouchVertices(local, part.plain, index, hits);
      TouchVertices(local, part.skinned, index, hits);
    }
  }
}

void TouchCamera(const CCameraCore& camera, const PickRay& ray, std::vector<PickHit>& hits) {
  const auto body = CameraBodyVertices();
  const LocalRay local = ToLocal(ray, camera.WorldMatrix());
  const auto corner = [&](uint16_t i) { return D3DXVECTOR3(body[i].x, body[i].y, body[i].z); };
  const auto indices = CameraBodyIndices();
  for (size_t i = 0; i < indices.size(); i += 3)
    if (auto s = TouchTriangle(local, corner(indices[i]), corner(indices[i + 1]), corner(indices[i + 2])))
      hits.push_back({PickHit::kCamera, -1, *s});
}

void TouchLights(const CEffectCore& effect, const PickRay& ray, float progress, std::vector<PickHit>& hits) {
  static const auto arrow = IconSegments(kDirectionalLightIcon);
  static const auto cross = IconSegments(kPointLightIcon);
  static const auto cone = IconSegments(kSpotLightIcon);
  const auto& lights = effect.lights();
  for (size_t i = 0; i < lights.size(); ++i) {
    CLightCore& light = *lights[i];
    // Where the frame clicked on shows the light, in every view.
    light.UpdateMatrices(progress);
    const auto* segments = light.type == LIGHT_DIRECTIONAL ? &arrow
                           : light.type == LIGHT_POINT     ? &cross
                           : light.type == LIGHT_SPOT      ? &cone
                                                           : nullptr;
    if (!segments) continue;
    if (auto s = TouchIcon(ToLocal(ray, light.WorldMatrix()), *segments, kLightReach))
      hits.push_back({PickHit::kLight, static_cast<int>(i), *s});
  }
}

PickRay RayOf(const ViewMatrices& matrices, const D3DXVECTOR3& eye, float x, float y, bool perspective) {
  const float px = (2 * x - 1) / matrices.projection._11;
  const float py = -(2 * y - 1) / matrices.projection._22;
  D3DXMATRIX inverse;
  D3DXMatrixInverse(&inverse, nullptr, &matrices.view);
  D3DXVECTOR3 d1, d2;
  const D3DXVECTOR3 one(px, py, 1), two(px, py, 2);
  D3DXVec3TransformNormal(&d1, &one, &inverse);
  D3DXVec3TransformNormal(&d2, &two, &inverse);
  // Perspective rays leave the eye; orthographic ones run parallel from the camera plane.
  if (perspective) return {eye, eye + d1};
  return {eye + d1, eye + d2};
}

void ClearSelection(const CEffectCore& effect) {
  for (const auto& object : effect.objects()) object->selected = 0;
  for (const auto& light : effect.lights()) light->pick = 0;
  if (CCameraCore* camera = effect.camera()) camera->selected = 0;
}

}  // namespace

std::vector<PickHit> CollectHits(const CEffectCore& effect, const PickRay& ray, int view, float frameProgress,
                                 float currentProgress) {
  std::vector<PickHit> hits;
  TouchObjects(effect, ray, currentProgress, hits);
  if (view != 0 && effect.camera()) TouchCamera(*effect.camera(), ray, hits);
  TouchLights(effect, ray, frameProgress, hits);
  return hits;
}

_TREEITEM* Choose(RenderContext& context, CEffectCore& effect, float x, float y, int view, int progress,
                  int& pickedIndex) {
  if (progress < 0 || progress > 100 || view < 0 || view > 3 || !(x >= 0 && x <= 1) || !(y >= 0 && y <= 1))
    return nullptr;
  if (view != 0 && !context.ViewCameraOf(view)) return nullptr;
  const float t = static_cast<float>(progress) / 100.0f;
  D3DXVECTOR3 eye(0, 0, 0);
  float fieldOfView = D3DX_PI / 4;
  if (view == 0) {
    if (CCameraCore* camera = effect.camera()) {
      camera->UpdateMatrices(t);
      camera->UpdateCameraView();
      eye = camera->Eye();
    }
    fieldOfView = PrepareFrustum(effect, context.resources(), t);
  } else {
    eye = context.ViewCameraOf(view)->eye;
  }
  const float aspect = static_cast<float>(context.width()) / static_cast<float>(context.height());
  const ViewMatrices matrices = ViewAndProjection(context, effect, view, fieldOfView, aspect);
  context.setProjection(matrices.projection);

  const std::vector<PickHit> hits =
      CollectHits(effect, RayOf(matrices, eye, x, y, view <= 1), view, t, context.currentProgress());
  ClearSelection(effect);
  pickedIndex = -2;
  // The nearest wins; on a tie the first found; nearness 0 never.
  const PickHit* chosen = nullptr;
  float best = 0;
  for (const PickHit& hit : hits) {
    if (hit.nearness > best) {
      best = hit.nearness;
      chosen = &hit;
    }
  }
  if (!chosen) return nullptr;
  pickedIndex = chosen->index;
  switch (chosen->kind) {
    case PickHit::kCamera:
      effect.camera()->selected = 1;
      return effect.camera()->inf()->GetItem();
    case PickHit::kObject: {
      CObjectCore& object = *effect.objects()[static_cast<size_t>(chosen->index)];
      object.selected = 1;
      return object.inf()->GetItem();
    }
    default: {
      CLightCore& light = *effect.lights()[static_cast<size_t>(chosen->index)];
      light.pick = 1;
      return light.inf()->GetItem();
    }
  }
}

}  // namespace mirq
