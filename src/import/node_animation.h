// Where the nodes of a model are at a time of its first animation: each animated node's keys,
// interpolated (rotations along the shorter arc) and held before the first and after the last;
// nodes without keys stay where the model put them.
#pragma once

#include <string>
#include <unordered_map>

#include <assimp/anim.h>
#include <assimp/scene.h>

namespace mirq {

class NodeAnimation {
 public:
  // animation may be null: every node keeps its own transform.
  explicit NodeAnimation(const aiAnimation* animation);

  // The node's transform relative to its parent at time (in the animation's ticks).
  aiMatrix4x4 Local(const aiNode& node, double time) const;
  // The node's transform relative to the scene at time.
  aiMatrix4x4 Global(const aiNode& node, double time) const;

 private:
  std::unordered_map<std::string, const aiNodeAnim*> channels_;
};

}  // namespace mirq
