#include "import/skeleton_sampling.h"

#include "import/axis_conversion.h"
#include "import/node_animation.h"

namespace mirq {
namespace {

const aiNode* FirstNamed(const aiNode& node, const std::unordered_set<std::string>& names) {
  if (names.count(node.mName.C_Str())) return &node;
  for (unsigned i = 0; i < node.mNumChildren; ++i)
    if (const aiNode* found = FirstNamed(*node.mChildren[i], names)) return found;
  return nullptr;
}

struct Walk {
  const NodeAnimation& animation;
  const std::unordered_set<std::string>& skinNodes;
  double time;
  std::vector<BoneKey>& keys;
  int counter = -1;  // the key's own number starts one below the bone's

  void Visit(const aiNode& node, const aiMatrix4x4& parentGlobal) {
    if (!skinNodes.count(node.mName.C_Str())) return;
    const aiMatrix4x4 global = parentGlobal * animation.Local(node, time);
    keys.push_back({counter++, ToEngineMatrix(global)});
    for (unsigned i = 0; i < node.mNumChildren; ++i) Visit(*node.mChildren[i], global);
  }
};

void NumberBones(const aiNode& node, const std::unordered_set<std::string>& skinNodes, Skeleton& skeleton) {
  if (!skinNodes.count(node.mName.C_Str())) return;
  skeleton.boneNumbers.emplace(node.mName.C_Str(), static_cast<int>(skeleton.boneNumbers.size()));
  for (unsigned i = 0; i < node.mNumChildren; ++i) NumberBones(*node.mChildren[i], skinNodes, skeleton);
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

Skeleton SampleSkeleton(const aiScene& scene, const std::unordered_set<std::string>& skinNodes) {
  Skeleton skeleton;
  const aiNode* root = scene.mRootNode ? FirstNamed(*scene.mRootNode, skinNodes) : nullptr;
  if (!root) return skeleton;
  NumberBones(*root, skinNodes, skeleton);
  const aiAnimation* animation = scene.mNumAnimations > 0 ? scene.mAnimations[0] : nullptr;
  const NodeAnimation nodes(animation);
  const double duration = animation && animation->mDuration > 0 ? animation->mDuration : 0;
  const double step = duration / (kBoneFrameCount - 1);
  skeleton.frames.resize(kBoneFrameCount);
  for (int k = 0; k < kBoneFrameCount; ++k) {
    const double time = k * step;
    const aiMatrix4x4 above = root->mParent ? nodes.Global(*root->mParent, time) : aiMatrix4x4();
    skeleton.frames[k].reserve(skeleton.boneNumbers.size());
    Walk{nodes, skinNodes, time, skeleton.frames[k]}.Visit(*root, above);
  }
  return skeleton;
}

}  // namespace mirq
