// A thing of the effect named so that the name outlives its handle: objects by their position
// in the effect's object list, lights by theirs. Undo reloads the effect and creates objects
// anew, which replaces every handle but keeps these positions.
#pragma once

class CEffectInf;
class CObjectInf;
class CLightInf;
class CCameraInf;
class CMaterialInf;
class CGreyTransitShapeFxInf;

namespace mirq_tool {

struct SceneRef {
  enum class Kind { kNone, kCamera, kObject, kLight } kind = Kind::kNone;
  int index = -1;  // object or light position

  static SceneRef Camera() { return {Kind::kCamera, 0}; }
  static SceneRef Object(int index) { return {Kind::kObject, index}; }
  static SceneRef Light(int index) { return {Kind::kLight, index}; }
  explicit operator bool() const { return kind != Kind::kNone; }
  bool operator==(const SceneRef&) const = default;
};

// The handles a reference names now; null when it names nothing in the effect.
CObjectInf* FindObject(CEffectInf* effect, const SceneRef& ref);
CLightInf* FindLight(CEffectInf* effect, const SceneRef& ref);
CCameraInf* FindCamera(CEffectInf* effect, const SceneRef& ref);
CMaterialInf* FindMaterial(CEffectInf* effect, const SceneRef& ref, int part);
bool Exists(CEffectInf* effect, const SceneRef& ref);
// The grey transit over the picture of a material; null without one.
CGreyTransitShapeFxInf* GreyTransitOf(CMaterialInf* material);

SceneRef RefOf(CObjectInf* object);
// The light's position in the effect, or none.
SceneRef RefOf(CEffectInf* effect, CLightInf* light);

}  // namespace mirq_tool
