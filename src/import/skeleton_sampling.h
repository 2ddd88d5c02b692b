// The bone frames of a skinned model: the first skeleton's global transforms at 101 evenly
// spaced times of the first animation, one key per bone in the order of a depth-first walk.
//
// The skeleton's root is the lowest node above every joint the mesh's skin names, wherever it
// hangs (often under a plain node); its bones are every node from there down to those joints,
// weighted or not, so a twist or helper joint between two weighted ones keeps its place.
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <assimp/scene.h>

#include "scene/mesh_data.h"

namespace mirq {

inline constexpr int kBoneFrameCount = 101;

struct Skeleton {
  // Bone numbers by node name, in walk order from 0.
  std::unordered_map<std::string, int> boneNumbers;
  // [frame][bone]: global transforms in the engine's frame; bind matrices not yet folded in.
  std::vector<std::vector<BoneKey>> frames;
};

// The names of the nodes that the skins of these meshes name.
std::unordered_set<std::string> SkinNodeNames(const aiScene& scene, const aiNode& meshNode);

// Samples the first animation of scene, or the pose the scene stores when it has none, with
// sceneFrame taking the scene's coordinates into the model frame.
Skeleton SampleSkeleton(const aiScene& scene, const std::unordered_set<std::string>& skinNodes,
                        const aiMatrix4x4& sceneFrame);

}  // namespace mirq
