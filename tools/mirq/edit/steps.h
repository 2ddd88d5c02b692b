// The kinds of change the editor can take back.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "edit/history.h"
#include "edit/scene_ref.h"
#include "edit/snapshot.h"
#include "edit/track.h"

namespace mirq_tool {

// One track at one frame: a value keyed there, or the key there deleted. Redo does the same
// again, so it lands on exactly the same value.
std::unique_ptr<EditStep> KeyStep(std::string label, TrackRef track, int frame, KeyState before, TrackValue value);
std::unique_ptr<EditStep> DeleteKeyStep(TrackRef track, int frame, KeyState before);

// A thing's name.
std::unique_ptr<EditStep> RenameStep(SceneRef thing, std::wstring before, std::wstring after);

// A thing added: undo deletes it (it is the last of its kind), redo makes it again.
using Maker = std::function<SceneRef(CMirqInf*)>;
std::unique_ptr<EditStep> AddStep(std::string label, SceneRef made, Maker make);

// The whole effect before and after.
std::unique_ptr<EditStep> SnapshotStep(std::string label, const SnapshotFolder& folder, EffectBytes before,
                                       EffectBytes after);

// The effect's category, description and name.
struct EffectInfo {
  std::wstring category, description, name;
  bool operator==(const EffectInfo&) const = default;
};
EffectInfo InfoOf(CMirqInf* engine);
void Apply(CMirqInf* engine, const EffectInfo& info);
std::unique_ptr<EditStep> InfoStep(EffectInfo before, EffectInfo after);

// Deletes a thing through the exported classes.
bool DeleteThing(CMirqInf* engine, const SceneRef& thing);

}  // namespace mirq_tool
