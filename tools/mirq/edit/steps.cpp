#include "edit/steps.h"

#include <mirq/mirq.h>

#include <optional>

namespace mirq_tool {
namespace {

class KeyChange : public EditStep {
 public:
  KeyChange(std::string label, TrackRef track, int frame, KeyState before, std::optional<TrackValue> value)
      : EditStep(std::move(label)), track_(track), frame_(frame), before_(before), value_(value) {}
  void Undo(CMirqInf* engine) override { Track(engine->GetEffect(), track_).Restore(frame_, before_); }
  void Redo(CMirqInf* engine) override {
    const Track track(engine->GetEffect(), track_);
    if (value_) track.Set(*value_, frame_);
    else track.DeleteKey(frame_);
  }
  bool Absorb(const EditStep& next) override {
    const auto* other = dynamic_cast<const KeyChange*>(&next);
    if (!other || other->track_ != track_ || other->frame_ != frame_ || !value_ || !other->value_) return false;
    value_ = other->value_;
    return true;
  }

 private:
  TrackRef track_;
  int frame_;
  KeyState before_;
  std::optional<TrackValue> value_;  // none: the key was deleted
};

void SetName(CMirqInf* engine, const SceneRef& thing, const std::wstring& name) {
  CEffectInf* effect = engine->GetEffect();
  if (CObjectInf* object = FindObject(effect, thing)) object->SetObjectName(name.c_str());
  if (CLightInf* light = FindLight(effect, thing)) light->SetLightName(name.c_str());
}

class Rename : public EditStep {
 public:
  Rename(SceneRef thing, std::wstring before, std::wstring after)
      : EditStep("rename"), thing_(thing), before_(std::move(before)), after_(std::move(after)) {}
  void Undo(CMirqInf* engine) override { SetName(engine, thing_, before_); }
  void Redo(CMirqInf* engine) override { SetName(engine, thing_, after_); }

 private:
  SceneRef thing_;
  std::wstring before_, after_;
};

class Add : public EditStep {
 public:
  Add(std::string label, SceneRef made, Maker make) : EditStep(std::move(label)), made_(made), make_(std::move(make)) {}
  void Undo(CMirqInf* engine) override { DeleteThing(engine, made_); }
  void Redo(CMirqInf* engine) override { made_ = make_(engine); }
  bool Structural() const override { return true; }

 private:
  SceneRef made_;
  Maker make_;
};

class Snapshot : public EditStep {
 public:
  Snapshot(std::string label, const SnapshotFolder& folder, EffectBytes before, EffectBytes after)
      : EditStep(std::move(label)), folder_(folder), before_(std::move(before)), after_(std::move(after)) {}
  void Undo(CMirqInf* engine) override { folder_.Put(engine, before_); }
  void Redo(CMirqInf* engine) override { folder_.Put(engine, after_); }
  bool Structural() const override { return true; }

 private:
  const SnapshotFolder& folder_;
  EffectBytes before_, after_;
};

class InfoChange : public EditStep {
 public:
  InfoChange(EffectInfo before, EffectInfo after)
      : EditStep("effect details"), before_(std::move(before)), after_(std::move(after)) {}
  void Undo(CMirqInf* engine) override { Apply(engine, before_); }
  void Redo(CMirqInf* engine) override { Apply(engine, after_); }

 private:
  EffectInfo before_, after_;
};

}  // namespace

std::unique_ptr<EditStep> KeyStep(std::string label, TrackRef track, int frame, KeyState before, TrackValue value) {
  return std::make_unique<KeyChange>(std::move(label), track, frame, before, value);
}

std::unique_ptr<EditStep> DeleteKeyStep(TrackRef track, int frame, KeyState before) {
  return std::make_unique<KeyChange>("delete key", track, frame, before, std::nullopt);
}

std::unique_ptr<EditStep> RenameStep(SceneRef thing, std::wstring before, std::wstring after) {
  return std::make_unique<Rename>(thing, std::move(before), std::move(after));
}

std::unique_ptr<EditStep> AddStep(std::string label, SceneRef made, Maker make) {
  return std::make_unique<Add>(std::move(label), made, std::move(make));
}

std::unique_ptr<EditStep> SnapshotStep(std::string label, const SnapshotFolder& folder, EffectBytes before,
                                       EffectBytes after) {
  return std::make_unique<Snapshot>(std::move(label), folder, std::move(before), std::move(after));
}

EffectInfo InfoOf(CMirqInf* engine) {
  wchar_t category[MIRQ_MAX_PATH] = {}, description[MIRQ_MAX_PATH] = {}, name[MIRQ_MAX_PATH] = {};
  CEffectInf* effect = engine->GetEffect();
  if (!effect) return {};
  effect->GetEffectType(category);
  effect->GetEffectDescription(description);
  effect->GetEffectName(name);
  return {category, description, name};
}

void Apply(CMirqInf* engine, const EffectInfo& info) {
  CEffectInf* effect = engine->GetEffect();
  if (!effect) return;
  effect->SetEffectType(info.category.c_str());
  effect->SetEffectDescription(info.description.c_str());
  effect->SetEffectName(info.name.c_str());
}

std::unique_ptr<EditStep> InfoStep(EffectInfo before, EffectInfo after) {
  return std::make_unique<InfoChange>(std::move(before), std::move(after));
}

bool DeleteThing(CMirqInf* engine, const SceneRef& thing) {
  CEffectInf* effect = engine->GetEffect();
  if (CObjectInf* object = FindObject(effect, thing)) return effect->DelObject(object) == S_OK;
  if (CLightInf* light = FindLight(effect, thing)) return effect->DeleteLight(light) == S_OK;
  return false;
}

}  // namespace mirq_tool
