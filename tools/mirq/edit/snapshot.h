// The whole effect as the bytes of its file, for the changes that are too tangled to take back
// one value at a time (deleting an object with its children and materials, moving it under
// another). Written by the engine's own save into a private folder and read back by its reload.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class CMirqInf;

namespace mirq_tool {

using EffectBytes = std::vector<uint8_t>;

class SnapshotFolder {
 public:
  SnapshotFolder();
  ~SnapshotFolder();
  SnapshotFolder(const SnapshotFolder&) = delete;
  SnapshotFolder& operator=(const SnapshotFolder&) = delete;

  // Empty when the engine could not save the effect.
  EffectBytes Take(CMirqInf* engine) const;
  // Replaces the current effect's content; its name stays.
  bool Put(CMirqInf* engine, const EffectBytes& bytes) const;

 private:
  std::filesystem::path file_;
};

}  // namespace mirq_tool
