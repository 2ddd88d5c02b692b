#include "edit/document.h"

#include <mirq/mirq.h>

namespace mirq_tool {

EditDocument::EditDocument(CMirqInf* engine, std::wstring path) : engine_(engine), path_(std::move(path)) {}

CEffectInf* EditDocument::effect() const { return engine_->GetEffect(); }

void EditDocument::Push(std::unique_ptr<EditStep> step, bool continuing) {
  if (step->Structural()) ++structure_;
  history_.Push(std::move(step), continuing);
}

SceneRef EditDocument::Added(const std::string& label, Maker make) {
  const SceneRef made = make(engine_);
  if (made) Push(AddStep(label, made, std::move(make)));
  return made;
}

SceneRef EditDocument::AddObject(const std::wstring& objectFile, const SceneRef& parent) {
  return Added("add object", [objectFile, parent](CMirqInf* engine) {
    CEffectInf* effect = engine->GetEffect();
    std::wstring path = objectFile;
    return RefOf(effect->CreateObject(path.data(), FindObject(effect, parent)));
  });
}

SceneRef EditDocument::AddText(const TextRecipe& recipe, const SceneRef& parent) {
  return Added("add text", [recipe, parent](CMirqInf* engine) {
    CEffectInf* effect = engine->GetEffect();
    CObjectInf* under = FindObject(effect, parent);
    CObjectInf* made = recipe.extruded
                           ? effect->Create3DFontObject(recipe.text.c_str(), recipe.face.c_str(), false, recipe.quality,
                                                        nullptr, under)
                           : effect->CreateFontObject(recipe.text.c_str(), recipe.face.c_str(), false, recipe.quality,
                                                      nullptr, under);
    return RefOf(made);
  });
}

std::optional<TextRecipe> EditDocument::TextOf(const SceneRef& thing) const {
  CObjectInf* object = FindObject(effect(), thing);
  if (!object || object->IsFontObject() != 1) return std::nullopt;
  wchar_t text[MIRQ_MAX_PATH] = {}, face[MIRQ_MAX_PATH] = {};
  object->Get3DText(text);
  object->Get3DFontFaceName(face);
  TextRecipe recipe;
  recipe.text = text;
  recipe.face = face;
  // Only a font object carries the font shape effect.
  recipe.extruded = true;
  for (int i = 0; i < object->GetShapeFxNum(); ++i) {
    CBaseFxInf* fx = object->GetShapeFxInf(static_cast<unsigned>(i));
    if (fx && fx->GetType() == FX_FONT) recipe.extruded = false;
  }
  return recipe;
}

bool EditDocument::EditText(const SceneRef& thing, const TextRecipe& recipe, bool newQuality) {
  const std::optional<TextRecipe> before = TextOf(thing);
  if (!before || (!newQuality && before->text == recipe.text && before->face == recipe.face)) return false;
  CObjectInf* object = FindObject(effect(), thing);
  return Structural("text", [&] {
    if (!before->extruded) {
      // A font object is always drawn in its own face.
      return object->SetText(recipe.text.c_str()) == S_OK &&
             (!newQuality || object->SetFontQual(recipe.quality) == S_OK);
    }
    // The quality rebuilds a font object; the 3D members that follow build 3D text again.
    if (newQuality && object->SetFontQual(recipe.quality) != S_OK) return false;
    return object->Set3DFontFaceName(recipe.face.c_str()) == S_OK && object->Set3DText(recipe.text.c_str()) == S_OK;
  });
}

SceneRef EditDocument::AddLight(LIGHT_TYPE type) {
  return Added("add light", [type](CMirqInf* engine) {
    CEffectInf* effect = engine->GetEffect();
    CLightInf* light = effect->AddLight(nullptr);
    if (light) light->SetLightType(type);
    return RefOf(effect, light);
  });
}

SceneRef EditDocument::AddFile(FILE_TYPE type, const std::wstring& path) {
  switch (type) {
    case FILE_OBJECT: return AddObject(path, {});
    case FILE_LIGHT:
      return Added("add light", [path](CMirqInf* engine) {
        CEffectInf* effect = engine->GetEffect();
        return RefOf(effect, effect->AddLight(path.c_str()));
      });
    case FILE_FONT:
      return Added("add font object", [path](CMirqInf* engine) {
        return RefOf(engine->GetEffect()->LoadFontObject(path.c_str(), nullptr));
      });
    default: return {};
  }
}

bool EditDocument::PutFile(FILE_TYPE type, const std::wstring& path, const SceneRef& target, int part) {
  CEffectInf* effect = this->effect();
  switch (type) {
    case FILE_PATH: {
      CObjectInf* object = FindObject(effect, target);
      CLightInf* light = FindLight(effect, target);
      CCameraInf* camera = FindCamera(effect, target);
      if (!object && !light && !camera) return false;
      return Structural("path", [&] {
        if (object) return object->LoadTransformFile(path.c_str()) == S_OK;
        if (light) return light->LoadTransformFile(path.c_str()) == S_OK;
        return camera->LoadTransformFile(path.c_str()) == S_OK;
      });
    }
    case FILE_MATERIAL: {
      CObjectInf* object = FindObject(effect, target);
      if (!object || !object->GetMaterial(part)) return false;
      return Structural("material", [&] { return object->LoadMaterialFile(path.c_str(), part) == S_OK; });
    }
    case FILE_MEDIA: return SetMaterialSource(target, part, {MATERIAL_TEXTURE, 1, path});
    default: return false;
  }
}

bool EditDocument::Structural(const std::string& label, const std::function<bool()>& change) {
  EffectBytes before = snapshots_.Take(engine_);
  if (before.empty() || !change()) return false;
  EffectBytes after = snapshots_.Take(engine_);
  if (after.empty()) {
    // Without the after there is no redo; take the change back so history and effect agree.
    snapshots_.Put(engine_, before);
    return false;
  }
  // The effect goes on from the file's state, as redo would bring it back: a material switched
  // to a channel shows it only once it is read so.
  snapshots_.Put(engine_, after);
  Push(SnapshotStep(label, snapshots_, std::move(before), std::move(after)));
  return true;
}

bool EditDocument::Delete(const SceneRef& thing) {
  if (!FindObject(effect(), thing) && !FindLight(effect(), thing)) return false;
  return Structural("delete", [&] { return DeleteThing(engine_, thing); });
}

bool EditDocument::Rename(const SceneRef& thing, const std::wstring& name) {
  std::wstring before;
  if (CObjectInf* object = FindObject(effect(), thing)) before = object->GetObjectName();
  else if (CLightInf* light = FindLight(effect(), thing)) before = light->GetLightName();
  else return false;
  if (before == name) return false;
  std::unique_ptr<EditStep> step = RenameStep(thing, before, name);
  step->Redo(engine_);
  Push(std::move(step));
  return true;
}

bool EditDocument::Reparent(const SceneRef& child, const SceneRef& parent) {
  CObjectInf* object = FindObject(effect(), child);
  CObjectInf* under = FindObject(effect(), parent);
  if (!object || (parent && !under)) return false;
  return Structural("move under", [&] { return object->SetParent(under) == S_OK; });
}

bool EditDocument::SetTrack(const TrackRef& ref, const TrackValue& value, int frame, bool continuing) {
  const Track track(effect(), ref);
  const KeyState before = track.At(frame);
  if (before.keyHere && before.value == value) return false;
  if (!track.Set(value, frame)) {
    track.Restore(frame, before);
    return false;
  }
  Push(KeyStep(InfoOf(ref.id).name, ref, frame, before, value), continuing);
  return true;
}

bool EditDocument::DeleteKey(const TrackRef& ref, int frame) {
  const Track track(effect(), ref);
  const KeyState before = track.At(frame);
  if (!track.DeleteKey(frame)) return false;
  Push(DeleteKeyStep(ref, frame, before));
  return true;
}

bool EditDocument::CopyKey(const TrackRef& ref, int frame) {
  const KeyState key = Track(effect(), ref).At(frame);
  if (!key.keyHere) return false;
  copied_ = {ref.id, key.value};
  return true;
}

bool EditDocument::CanPaste(const TrackRef& ref) const { return copied_ && copied_->first == ref.id; }

bool EditDocument::PasteKey(const TrackRef& ref, int frame) {
  return CanPaste(ref) && SetTrack(ref, copied_->second, frame);
}

bool EditDocument::SetMaterialSource(const SceneRef& thing, int part, const MaterialSource& source) {
  CMaterialInf* material = FindMaterial(effect(), thing, part);
  if (!material) return false;
  return Structural("material source", [&] {
    // A colour material keeps the colour it has.
    _ColorDataParams base{};
    material->GetBaseColorFrame(base, 0);
    const _D3DCOLORVALUE colour{base.red / 255.0f, base.green / 255.0f, base.blue / 255.0f, 1};
    const int number = source.type == MATERIAL_VIDEO ? source.channel - 1 : 0;
    if (material->SetMaterialType(source.type, colour, source.path.c_str(), number) != S_OK) return false;
    return source.type != MATERIAL_VIDEO || material->SetVideoNum(source.channel) == S_OK;
  });
}

bool EditDocument::SetShapeFx(const SceneRef& thing, FX_TYPE type, bool attached) {
  CObjectInf* object = FindObject(effect(), thing);
  if (!object) return false;
  return Structural(attached ? "add shape effect" : "remove shape effect",
                    [&] { return (attached ? object->AddShapeFx(type) : object->DeleteShapeFx(type)) == S_OK; });
}

bool EditDocument::SetFilterFx(const SceneRef& thing, int part, FX_TYPE type, bool attached) {
  CMaterialInf* material = FindMaterial(effect(), thing, part);
  CMediaInf* media = material ? material->GetMedia() : nullptr;
  if (!media) return false;
  return Structural(attached ? "add filter" : "remove filter",
                    [&] { return (attached ? media->AddFilterFx(type) : media->DeleteFilterFx(type)) == S_OK; });
}

bool EditDocument::SetGreyTransitMap(const SceneRef& thing, int part, const std::wstring& picture) {
  CMaterialInf* material = FindMaterial(effect(), thing, part);
  CGreyTransitShapeFxInf* grey = material ? GreyTransitOf(material) : nullptr;
  if (!grey || picture == grey->getGreyTransitTexPath()) return false;
  return Structural("grey transit map", [&] { return grey->setGreyTransitTexPath(picture.c_str()) == S_OK; });
}

bool EditDocument::SetLightType(const SceneRef& thing, LIGHT_TYPE type) {
  CLightInf* light = FindLight(effect(), thing);
  if (!light || light->GetLightType() == type) return false;
  return Structural("light type", [&] { return light->SetLightType(type) == S_OK; });
}

bool EditDocument::SetInfo(const EffectInfo& info) {
  EffectInfo before = InfoOf(engine_);
  if (before == info) return false;
  Apply(engine_, info);
  Push(InfoStep(std::move(before), info));
  return true;
}

std::string EditDocument::Undo() {
  const EditStep* step = history_.Undo(engine_);
  if (step && step->Structural()) ++structure_;
  return step ? step->label() : std::string();
}

std::string EditDocument::Redo() {
  const EditStep* step = history_.Redo(engine_);
  if (step && step->Structural()) ++structure_;
  return step ? step->label() : std::string();
}

bool EditDocument::Save() { return !path_.empty() && SaveAs(path_); }

bool EditDocument::SaveAs(const std::wstring& path) {
  if (path.empty() || engine_->SaveEffect(path.c_str(), 0) != S_OK) return false;
  path_ = path;
  history_.MarkSaved();
  return true;
}

}  // namespace mirq_tool
