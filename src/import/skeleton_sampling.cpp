#include "import/skeleton_sampling.h"

#include <algorithm>

#include "import/axis_conversion.h"
#include "import/node_animation.h"

namespace mirq {
namespace {

// Appends the nodes from node down to the first one called name; false, leaving path as it
// was, when there is none.
bool PathTo(const aiNode& node, const std::string& name, std::vector<const aiNode*>& path) {
  path.push_back(&node);
  if (name == node.mName.C_Str()) return true;
  for (unsigned i = 0; i < node.mNumChildren; ++i)
    if (PathTo(*node.mChildren[i], name, path)) return true;
  path.pop_back();
  return false;
}

// The skeleton's joints: the lowest node above every joint the skin names, and every node on the
// way from there down to each of them, weighted or not (twist and helper joints carry none,
// yet what hangs below them moves with them).
struct Joints {
  const aiNode* root = nullptr;
  std::unordered_set<const aiNode*> nodes;
};

Joints JointsOf(const aiNode& sceneRoot, const std::unordered_set<std::string>& skinNodes) {
  std::vector<std::vector<const aiNode*>> paths;
  for (const std::string& name : skinNodes) {
    std::vector<const aiNode*> path;
    if (PathTo(sceneRoot, name, path)) paths.push_back(std::move(path));
  }
  Joints joints;
  if (paths.empty()) return joints;
  size_t shared = paths[0].size();
  for (const auto& path : paths) {
    size_t same = 0;
    while (same < std::min(shared, path.size()) && path[same] == paths[0][same]) ++same;
    shared = same;
  }
  joints.root = paths[0][shared - 1];
  for (const auto& path : paths) joints.nodes.insert(path.begin() + static_cast<std::ptrdiff_t>(shared - 1), path.end());
  return joints;
}

struct Walk {
  const NodeAnimation& animation;
  const Joints& joints;
  double time;
  std::vector<BoneKey>& keys;
  int counter = -1;  // the key's own number starts one below the bone's

  void Visit(const aiNode& node, const aiMatrix4x4& parentGlobal) {
    if (!joints.nodes.count(&node)) return;
    const aiMatrix4x4 global = parentGlobal * animation.Local(node, time);
    keys.push_back({counter++, ToEngineMatrix(global)});
    for (unsigned i = 0; i < node.mNumChildren; ++i) Visit(*node.mChildren[i], global);
  }
};

void NumberBones(const aiNode& node, const Joints& joints, Skeleton& skeleton) {
  if (!joints.nodes.count(&node)) return;
  skeleton.boneNumbers.emplace(node.mName.C_Str(), static_cast<int>(skeleton.boneNumbers.size()));
  for (unsigned i = 0; i < node.mNumChildren; ++i) NumberBones(*node.mChildren[i], joints, skeleton);
}

}  // namespace

std::unordered_set<std::string> SkinNodeNames(const aiScene& scene, const aiNode& meshNode) {
  std::unordered_set<std::string> names;
  for (unsigned i = 0; i < meshNode.mNumMeshes; ++i) {
    const aiMesh* mesh = scene.mMeshes[meshNode.mMeshes[i]];
    for (unsigned b = 0; b < mesh->mNumBones; ++b) names.insert(mesh->mBones[b]->mName.C_Str());
  }
  return names;
}

Skeleton SampleSkeleton(const aiScene& scene, const std::unordered_set<std::string>& skinNodes,
                        const aiMatrix4x4& sceneFrame) {
  Skeleton skeleton;
  if (!scene.mRootNode) return skeleton;
  const Joints joints = JointsOf(*scene.mRootNode, skinNodes);
  const aiNode* root = joints.root;
  if (!root) return skeleton;
  NumberBones(*root, joints, skeleton);
  const aiAnimation* animation = scene.mNumAnimations > 0 ? scene.mAnimations[0] : nullptr;
  const NodeAnimation nodes(animation);
  const double duration = animation && animation->mDuration > 0 ? animation->mDuration : 0;
  const double step = duration / (kBoneFrameCount - 1);
  skeleton.frames.resize(kBoneFrameCount);
  for (int k = 0; k < kBoneFrameCount; ++k) {
    const double time = k * step;
    const aiMatrix4x4 above = root->mParent ? sceneFrame * nodes.Global(*root->mParent, time) : sceneFrame;
    skeleton.frames[k].reserve(skeleton.boneNumbers.size());
    Walk{nodes, joints, time, skeleton.frames[k]}.Visit(*root, above);
  }
  return skeleton;
}

}  // namespace mirq
