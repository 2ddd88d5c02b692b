#include "edit/scene_ref.h"

#include <mirq/mirq.h>

namespace mirq_tool {
namespace {

CObjectInf* FindUnder(CObjectInf* object, int index) {
  if (!object) return nullptr;
  if (object->GetIndex() == index) return object;
  for (unsigned i = 0; i < object->GetChileNum(); ++i)
    if (CObjectInf* found = FindUnder(object->GetChild(static_cast<int>(i)), index)) return found;
  return nullptr;
}

}  // namespace

CObjectInf* FindObject(CEffectInf* effect, const SceneRef& ref) {
  if (!effect || ref.kind != SceneRef::Kind::kObject) return nullptr;
  for (int i = 0; i < effect->GetChileNum(); ++i)
    if (CObjectInf* found = FindUnder(effect->GetChild(i), ref.index)) return found;
  return nullptr;
}

CLightInf* FindLight(CEffectInf* effect, const SceneRef& ref) {
  if (!effect || ref.kind != SceneRef::Kind::kLight || ref.index < 0) return nullptr;
  return effect->GetLightInf(static_cast<unsigned>(ref.index));
}

CCameraInf* FindCamera(CEffectInf* effect, const SceneRef& ref) {
  return effect && ref.kind == SceneRef::Kind::kCamera ? effect->GetCamera() : nullptr;
}

CMaterialInf* FindMaterial(CEffectInf* effect, const SceneRef& ref, int part) {
  CObjectInf* object = FindObject(effect, ref);
  return object ? object->GetMaterial(part) : nullptr;
}

bool Exists(CEffectInf* effect, const SceneRef& ref) {
  return FindObject(effect, ref) || FindLight(effect, ref) || FindCamera(effect, ref);
}

SceneRef RefOf(CObjectInf* object) { return object ? SceneRef::Object(object->GetIndex()) : SceneRef{}; }

SceneRef RefOf(CEffectInf* effect, CLightInf* light) {
  for (unsigned i = 0; light && i < effect->GetLightNum(); ++i)
    if (effect->GetLightInf(i) == light) return SceneRef::Light(static_cast<int>(i));
  return {};
}

CGreyTransitShapeFxInf* GreyTransitOf(CMaterialInf* material) {
  CMediaInf* media = material->GetMedia();
  if (!media) return nullptr;
  // At most one filter of each type: a grey shade has no handle, so look past it.
  constexpr unsigned kFilterTypes = 3;
  for (unsigned i = 0; i < kFilterTypes; ++i) {
    CBaseFxInf* fx = media->GetFilterFxInf(i);
    if (fx && fx->GetType() == FX_GREY_TRANSIT) return static_cast<CGreyTransitShapeFxInf*>(fx);
  }
  return nullptr;
}

}  // namespace mirq_tool
