// What the viewer lists of an effect, in the order of a scene tree: the camera, the objects
// under their parents, then the lights. Each gets a tree item, so Choose names what it chose.
#pragma once

#include <mirq/MirqTypes.h>

#include <string>
#include <vector>

class CEffectInf;
class CObjectInf;
class CLightInf;
class CCameraInf;

namespace mirq_tool {

struct SceneEntry {
  enum class Kind { kCamera, kObject, kLight } kind;
  std::string name;
  int depth = 0;  // how far under a root object
  CObjectInf* object = nullptr;
  CLightInf* light = nullptr;
  CCameraInf* camera = nullptr;
};

class SceneItems {
 public:
  // Lists the effect and gives every entry its tree item.
  explicit SceneItems(CEffectInf* effect);

  const std::vector<SceneEntry>& entries() const { return entries_; }
  // The entry of a tree item Choose returned; null for null or an item not given out.
  const SceneEntry* Find(_TREEITEM* item) const;
  // Makes the entry the only selected one in the engine, as a click on it would.
  void Select(const SceneEntry& entry) const;
  // Clears every selection flag the engine draws.
  void ClearSelection() const;

 private:
  void AddObject(CObjectInf* object, int depth);
  std::vector<SceneEntry> entries_;
};

}  // namespace mirq_tool
