#include "edit/handle_geometry.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <cmath>

namespace mirq_tool {
namespace {

constexpr float kNear = 0.1f, kFar = 1000.0f;  // the engine's view 0 and editor views
constexpr float kHandlePixels = 80;             // an arrow's length on the screen
constexpr float kReachPixels = 7;
constexpr int kRingSegments = 48;
constexpr float kSmallestScale = 0.01f;

// Where the side and top views look when they start: the engine's reset places them so.
const D3DXVECTOR3 kSideCentre(0, 0, 5), kTopCentre(0, 0, 3.75f);

D3DXVECTOR3 Radians(const _D3DVECTOR& degrees) {
  return {D3DXToRadian(degrees.x), D3DXToRadian(degrees.y), D3DXToRadian(degrees.z)};
}

// The local matrix as the engine builds it: centre, scale, rotation X Y Z, then position.
D3DXMATRIX Local(const D3DXVECTOR3& centre, const D3DXVECTOR3& scale, const D3DXVECTOR3& radians,
                 const D3DXVECTOR3& position) {
  D3DXMATRIX c, s, rx, ry, rz, t;
  D3DXMatrixTranslation(&c, centre.x, centre.y, centre.z);
  D3DXMatrixScaling(&s, scale.x, scale.y, scale.z);
  D3DXMatrixRotationX(&rx, radians.x);
  D3DXMatrixRotationY(&ry, radians.y);
  D3DXMatrixRotationZ(&rz, radians.z);
  D3DXMatrixTranslation(&t, position.x, position.y, position.z);
  return c * s * rx * ry * rz * t;
}

D3DXMATRIX Rotation(const D3DXVECTOR3& radians) {
  D3DXMATRIX rx, ry, rz;
  D3DXMatrixRotationX(&rx, radians.x);
  D3DXMatrixRotationY(&ry, radians.y);
  D3DXMatrixRotationZ(&rz, radians.z);
  return rx * ry * rz;
}

D3DXMATRIX ObjectLocal(CObjectInf* object, int frame) {
  _D3DVECTOR position{}, degrees{}, scale{1, 1, 1}, centre{};
  object->GetPosition(position, frame);
  object->GetRotate(degrees, frame);
  object->GetScale(scale, frame);
  object->GetCentralPos(centre, frame);
  return Local(centre, scale, Radians(degrees), position);
}

// The world matrix of the object's parent, through the chain of parents.
D3DXMATRIX ParentWorld(CEffectInf* effect, CObjectInf* object, int frame) {
  D3DXMATRIX world;
  D3DXMatrixIdentity(&world);
  constexpr int kDeepest = 256;  // a chain longer than this would be a loop
  for (int depth = 0; depth < kDeepest; ++depth) {
    CObjectInf* parent = FindObject(effect, SceneRef::Object(object->GetParent()));
    if (!parent || object->GetParent() < 0) break;
    world = world * ObjectLocal(parent, frame);
    object = parent;
  }
  return world;
}

D3DXVECTOR3 Direction(const D3DXVECTOR3& v, const D3DXMATRIX& m) {
  D3DXVECTOR3 out;
  D3DXVec3TransformNormal(&out, &v, &m);
  return out;
}

D3DXVECTOR3 Point(const D3DXVECTOR3& v, const D3DXMATRIX& m) {
  D3DXVECTOR3 out;
  D3DXVec3TransformCoord(&out, &v, &m);
  return out;
}

const D3DXVECTOR3 kUnit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

float Length(D3DXVECTOR2 v) { return std::hypot(v.x, v.y); }
float Dot(D3DXVECTOR2 a, D3DXVECTOR2 b) { return a.x * b.x + a.y * b.y; }

float DistanceToSegment(D3DXVECTOR2 p, D3DXVECTOR2 a, D3DXVECTOR2 b) {
  const D3DXVECTOR2 ab = b - a;
  const float along = Dot(ab, ab) > 0 ? std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.0f, 1.0f) : 0;
  return Length(p - (a + ab * along));
}

// The pointer's ray into the scene: a point on it and its direction.
struct Ray {
  D3DXVECTOR3 origin, direction;
};

Ray RayAt(const Projection& p, D3DXVECTOR2 pixel) {
  D3DXMATRIX inverse;
  const D3DXMATRIX viewProjection = p.view * p.projection;
  D3DXMatrixInverse(&inverse, nullptr, &viewProjection);
  const float x = 2 * pixel.x / static_cast<float>(p.width) - 1, y = 1 - 2 * pixel.y / static_cast<float>(p.height);
  const D3DXVECTOR3 nearPoint = Point({x, y, 0}, inverse), farPoint = Point({x, y, 1}, inverse);
  return {nearPoint, farPoint - nearPoint};
}

// How far along the line from point in direction its nearest point to the ray lies; none when
// the two run parallel.
std::optional<float> NearestAlong(const D3DXVECTOR3& point, const D3DXVECTOR3& direction, const Ray& ray) {
  const D3DXVECTOR3 w = point - ray.origin;
  const float a = D3DXVec3Dot(&direction, &direction), b = D3DXVec3Dot(&direction, &ray.direction),
              c = D3DXVec3Dot(&ray.direction, &ray.direction), d = D3DXVec3Dot(&direction, &w),
              e = D3DXVec3Dot(&ray.direction, &w);
  const float denominator = a * c - b * b;
  if (std::fabs(denominator) <= 1e-9f * a * c) return std::nullopt;
  return (b * e - c * d) / denominator;
}

// World units that show kHandlePixels long at the pivot.
float HandleLength(const HandleFrame& frame, const Projection& p) {
  const D3DXVECTOR3 right(p.view._11, p.view._21, p.view._31);
  const auto a = OnScreen(p, frame.pivot), b = OnScreen(p, frame.pivot + right);
  if (!a || !b || Length(*b - *a) <= 0) return 1;
  return kHandlePixels / Length(*b - *a);
}

}  // namespace

std::optional<Projection> CameraProjection(CEffectInf* effect, int frame, int width, int height) {
  CCameraInf* camera = effect ? effect->GetCamera() : nullptr;
  if (!camera || width <= 0 || height <= 0) return std::nullopt;
  _D3DVECTOR position{}, degrees{};
  float fieldOfView = 45;
  camera->GetPosition(position, frame);
  camera->GetRotate(degrees, frame);
  camera->GetViewArea(fieldOfView, frame);
  // The camera looks along its local +Z with +Y up; it has no parent, scale or centre.
  const D3DXMATRIX local = Local({}, {1, 1, 1}, Radians(degrees), position);
  const D3DXVECTOR3 eye = Point({0, 0, 0}, local), at = Point({0, 0, 1}, local), up = Point({0, 1, 0}, local) - eye;
  Projection p;
  D3DXMatrixLookAtLH(&p.view, &eye, &at, &up);
  D3DXMatrixPerspectiveFovLH(&p.projection, D3DXToRadian(fieldOfView),
                             static_cast<float>(width) / static_cast<float>(height), kNear, kFar);
  p.width = width, p.height = height;
  return p;
}

Projection OrthoProjection(int view, D3DXVECTOR2 pan, float orthoWidth, int width, int height) {
  Projection p;
  const bool side = view == 2;
  // The side view looks down -X with +Y up, the top view down -Y with +Z up; a pan moves the
  // eye across (Z, X) and up (Y, Z) the view.
  const D3DXVECTOR3 centre =
      side ? kSideCentre + D3DXVECTOR3(0, pan.y, pan.x) : kTopCentre + D3DXVECTOR3(pan.x, 0, pan.y);
  const D3DXVECTOR3 back = side ? D3DXVECTOR3(100, 0, 0) : D3DXVECTOR3(0, 100, 0);
  const D3DXVECTOR3 eye = centre + back, up = side ? D3DXVECTOR3(0, 1, 0) : D3DXVECTOR3(0, 0, 1);
  D3DXMatrixLookAtLH(&p.view, &eye, &centre, &up);
  D3DXMatrixOrthoLH(&p.projection, orthoWidth, orthoWidth * 0.75f, kNear, kFar);
  p.width = width, p.height = height;
  return p;
}

std::optional<HandleFrame> FrameOf(CEffectInf* effect, const SceneRef& thing, int frame) {
  HandleFrame f;
  if (CObjectInf* object = FindObject(effect, thing)) {
    const D3DXMATRIX parent = ParentWorld(effect, object, frame);
    f.pivot = Point({0, 0, 0}, ObjectLocal(object, frame) * parent);
    _D3DVECTOR degrees{};
    object->GetRotate(degrees, frame);
    const D3DXMATRIX own = Rotation(Radians(degrees)) * parent;
    for (int axis = 0; axis < 3; ++axis) {
      f.moveAxes[axis] = Direction(kUnit[axis], parent);
      f.ownAxes[axis] = Direction(kUnit[axis], own);
    }
    return f;
  }
  // Lights and the camera have no parent.
  _D3DVECTOR position{}, degrees{};
  if (CLightInf* light = FindLight(effect, thing)) {
    light->GetPosition(position, frame);
    light->GetRotate(degrees, frame);
  } else if (CCameraInf* camera = FindCamera(effect, thing)) {
    camera->GetPosition(position, frame);
    camera->GetRotate(degrees, frame);
  } else {
    return std::nullopt;
  }
  f.pivot = position;
  const D3DXMATRIX own = Rotation(Radians(degrees));
  for (int axis = 0; axis < 3; ++axis) {
    f.moveAxes[axis] = kUnit[axis];
    f.ownAxes[axis] = Direction(kUnit[axis], own);
  }
  return f;
}

std::optional<D3DXVECTOR2> OnScreen(const Projection& p, const D3DXVECTOR3& point) {
  D3DXVECTOR4 clip;
  const D3DXMATRIX viewProjection = p.view * p.projection;
  D3DXVec3Transform(&clip, &point, &viewProjection);
  if (clip.w <= 1e-6f) return std::nullopt;
  const float x = clip.x / clip.w, y = clip.y / clip.w;
  return D3DXVECTOR2((x + 1) / 2 * static_cast<float>(p.width), (1 - y) / 2 * static_cast<float>(p.height));
}

std::vector<Stroke> Strokes(const HandleFrame& frame, const Projection& p, HandleMode mode) {
  std::vector<Stroke> strokes;
  const auto pivot = OnScreen(p, frame.pivot);
  if (!pivot || mode == HandleMode::kNone) return strokes;
  const float length = HandleLength(frame, p);
  for (int axis = 0; axis < 3; ++axis) {
    if (mode == HandleMode::kTurn) {
      // The ring about an axis: the circle through the other two.
      D3DXVECTOR3 u = frame.moveAxes[(axis + 1) % 3], v = frame.moveAxes[(axis + 2) % 3];
      D3DXVec3Normalize(&u, &u);
      D3DXVec3Normalize(&v, &v);
      std::optional<D3DXVECTOR2> last;
      for (int i = 0; i <= kRingSegments; ++i) {
        const float a = 2 * D3DX_PI * static_cast<float>(i) / kRingSegments;
        const auto at = OnScreen(p, frame.pivot + (u * std::cos(a) + v * std::sin(a)) * length);
        if (at && last) strokes.push_back({*last, *at, axis, false});
        last = at;
      }
      continue;
    }
    D3DXVECTOR3 direction = mode == HandleMode::kMove ? frame.moveAxes[axis] : frame.ownAxes[axis];
    D3DXVec3Normalize(&direction, &direction);
    if (const auto tip = OnScreen(p, frame.pivot + direction * length))
      strokes.push_back({*pivot, *tip, axis, mode == HandleMode::kScale});
  }
  return strokes;
}

std::optional<int> PickAxis(const std::vector<Stroke>& strokes, D3DXVECTOR2 pointer) {
  std::optional<int> picked;
  float nearest = kReachPixels;
  for (const Stroke& stroke : strokes) {
    // A scale box is held at its box; its line only shows the axis.
    const float distance = stroke.box ? Length(pointer - stroke.to) : DistanceToSegment(pointer, stroke.from, stroke.to);
    if (distance <= nearest) nearest = distance, picked = stroke.axis;
  }
  return picked;
}

TrackValue DragAlong(const TrackValue& start, const HandleFrame& frame, const Projection& p, HandleMode mode,
                     int axis, D3DXVECTOR2 from, D3DXVECTOR2 to) {
  TrackValue value = start;
  if (axis < 0 || axis > 2) return value;
  switch (mode) {
    case HandleMode::kMove: {
      // The point of the axis under the pointer moves as the pointer does.
      const D3DXVECTOR3& direction = frame.moveAxes[axis];
      const auto before = NearestAlong(frame.pivot, direction, RayAt(p, from));
      const auto after = NearestAlong(frame.pivot, direction, RayAt(p, to));
      if (before && after) value[axis] = start[axis] + (*after - *before);
      break;
    }
    case HandleMode::kTurn: {
      const auto pivot = OnScreen(p, frame.pivot);
      if (!pivot) break;
      const D3DXVECTOR2 a = from - *pivot, b = to - *pivot;
      if (Length(a) <= 0 || Length(b) <= 0) break;
      // Screen rows run down, so a positive angle here turns clockwise as seen.
      const float swept = std::atan2(a.x * b.y - a.y * b.x, Dot(a, b));
      // A positive turn about an axis pointing away from the eye shows anticlockwise.
      const D3DXVECTOR3& axisDirection = frame.moveAxes[axis];
      const float away = axisDirection.x * p.view._13 + axisDirection.y * p.view._23 + axisDirection.z * p.view._33;
      const float sign = away >= 0 ? -1.0f : 1.0f;
      value[3 + axis] = start[3 + axis] + sign * D3DXToDegree(swept);
      break;
    }
    case HandleMode::kScale: {
      const auto pivot = OnScreen(p, frame.pivot);
      D3DXVECTOR3 direction = frame.ownAxes[axis];
      D3DXVec3Normalize(&direction, &direction);
      const auto tip = OnScreen(p, frame.pivot + direction * HandleLength(frame, p));
      if (!pivot || !tip) break;
      // The box dragged out by the handle's own length doubles the scale.
      const D3DXVECTOR2 handle = *tip - *pivot;
      if (Dot(handle, handle) <= 0) break;
      const float factor = 1 + Dot(to - from, handle) / Dot(handle, handle);
      value[6 + axis] = std::max(kSmallestScale, start[6 + axis] * factor);
      break;
    }
    case HandleMode::kNone: break;
  }
  return value;
}

}  // namespace mirq_tool
