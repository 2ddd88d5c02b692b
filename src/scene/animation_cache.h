// The animation cache: each animation folder (or embedded picture sequence) is decoded once and
// its frame textures are shared by every material of every effect, by reference count.
// The engine core owns the one cache; materials hold one reference while they show an entry.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gfx/texture.h"
#include "io/embedded_files.h"
#include "mirq/MirqTypes.h"

namespace mirq {

struct AnimationEntry {
  wchar_t folder[MIRQ_MAX_PATH] = {};
  int32_t frameCount = 0;
  // One per frame; null where a frame failed to load.
  std::vector<std::unique_ptr<gfx::Texture>> frames;
  int references = 0;
  // For a sequence read from an effect file: its embedded bytes, which also identify it, so that
  // materials sharing one media entry share one entry and a device reset can rebuild it.
  bool embedded = false;
  std::vector<uint8_t> sequence;
};

class AnimationCache {
 public:
  AnimationCache() = default;
  AnimationCache(const AnimationCache&) = delete;
  AnimationCache& operator=(const AnimationCache&) = delete;

  // The entry of folder (exact comparison), made and loaded on the first acquire.
  long AcquireAnimation(const wchar_t* folder, AnimationEntry** out);
  // The entry of an embedded sequence: entry must be of kind EMBED_SEQUENCE and bytes its
  // content. folder is the path the material recorded. A malformed sequence fails, adding nothing.
  long AcquireEmbeddedAnimation(const wchar_t* folder, const EmbeddedFile& entry, std::span<const uint8_t> bytes,
                                AnimationEntry** out);
  // Drops one reference; the last frees the entry. E_FAIL for an entry not in this cache.
  long ReleaseAnimation(const AnimationEntry* entry);
  // Lists the folder again (or decodes the kept sequence) and reloads every frame.
  static long ReloadAnimation(AnimationEntry& entry);

  // Around a device reset: frames go before it and come back after it.
  void OnLostDevice();
  void OnResetDevice();

  size_t size() const { return entries_.size(); }

 private:
  std::vector<std::unique_ptr<AnimationEntry>> entries_;
};

}  // namespace mirq
