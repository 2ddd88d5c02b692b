#include "import/node_animation.h"

#include <algorithm>

namespace mirq {
namespace {

// The key pair around time and how far between them it lies; a single key, or a time outside
// the keys, gives the nearest key twice.
template <typename Key>
std::pair<const Key*, const Key*> Around(const Key* keys, unsigned count, double time, double& blend) {
  blend = 0;
  const Key* end = keys + count;
  const Key* next = std::upper_bound(keys, end, time, [](double t, const Key& key) { return t < key.mTime; });
  if (next == keys) return {keys, keys};
  if (next == end) return {end - 1, end - 1};
  const Key* previous = next - 1;
  const double span = next->mTime - previous->mTime;
  if (span > 0) blend = (time - previous->mTime) / span;
  return {previous, next};
}

aiVector3D Interpolate(const aiVectorKey* keys, unsigned count, double time, const aiVector3D& rest) {
  if (count == 0) return rest;
  double blend = 0;
  auto [a, b] = Around(keys, count, time, blend);
  const ai_real w = static_cast<ai_real>(blend);
  return a->mValue * (1 - w) + b->mValue * w;
}

aiQuaternion Interpolate(const aiQuatKey* keys, unsigned count, double time, const aiQuaternion& rest) {
  if (count == 0) return rest;
  double blend = 0;
  auto [a, b] = Around(keys, count, time, blend);
  aiQuaternion out;
  aiQuaternion::Interpolate(out, a->mValue, b->mValue, static_cast<ai_real>(blend));
  return out.Normalize();
}

}  // namespace

NodeAnimation::NodeAnimation(const aiAnimation* animation) {
  if (!animation) return;
  for (unsigned i = 0; i < animation->mNumChannels; ++i) {
    const aiNodeAnim* channel = animation->mChannels[i];
    if (channel) channels_.emplace(channel->mNodeName.C_Str(), channel);
  }
}

aiMatrix4x4 NodeAnimation::Local(const aiNode& node, double time) const {
  auto found = channels_.find(node.mName.C_Str());
  if (found == channels_.end()) return node.mTransformation;
  const aiNodeAnim& channel = *found->second;
  aiVector3D scaling, position;
  aiQuaternion rotation;
  node.mTransformation.Decompose(scaling, rotation, position);
  return aiMatrix4x4(Interpolate(channel.mScalingKeys, channel.mNumScalingKeys, time, scaling),
                     Interpolate(channel.mRotationKeys, channel.mNumRotationKeys, time, rotation),
                     Interpolate(channel.mPositionKeys, channel.mNumPositionKeys, time, position));
}

aiMatrix4x4 NodeAnimation::Global(const aiNode& node, double time) const {
  aiMatrix4x4 global = Local(node, time);
  for (const aiNode* up = node.mParent; up; up = up->mParent) global = Local(*up, time) * global;
  return global;
}

}  // namespace mirq
