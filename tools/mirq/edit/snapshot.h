// The whole effect as the bytes of its file, for the changes that are too tangled to take back
// one value at a time (deleting an object with its children and materials, moving it under
// another). Written by the engine's own save into a private folder and read back by its reload;
// the folder lives only while one snapshot passes through it, so an editor that is killed
// between changes leaves nothing behind.
#pragma once

#include <cstdint>
#include <vector>

class CMirqInf;

namespace mirq_tool {

using EffectBytes = std::vector<uint8_t>;

class SnapshotFolder {
 public:
  // Empty when the engine could not save the effect.
  EffectBytes Take(CMirqInf* engine) const;
  // Replaces the current effect's content; its name stays.
  bool Put(CMirqInf* engine, const EffectBytes& bytes) const;
};

}  // namespace mirq_tool
