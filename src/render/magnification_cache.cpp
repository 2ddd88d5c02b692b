#include "render/magnification_cache.h"

#include <cstring>

namespace mirq {
namespace {

static_assert(sizeof(TextureOnScreen) == 3 * sizeof(D3DXMATRIX) + 4 * sizeof(float), "compared byte for byte");

// Owners come and go with objects; past this many the entries start over. Room for every part
// of a scene of ten thousand objects, which would otherwise walk all their triangles each frame.
constexpr size_t kMostEntries = 16384;
// A few triangles are walked sooner than their entry is found and compared.
constexpr size_t kWorkedOutVertices = 12;

}  // namespace

bool MagnificationCache::ShowsMagnified(const void* owner, std::span<const MeshVertex> triangles,
                                        const TextureOnScreen& view) {
  if (triangles.size() <= kWorkedOutVertices) return ShowsTextureMagnified(triangles, view);
  auto it = entries_.find(owner);
  if (it != entries_.end() && it->second.vertices == triangles.data() && it->second.count == triangles.size() &&
      std::memcmp(&it->second.view, &view, sizeof view) == 0)
    return it->second.magnified;
  const Entry entry{triangles.data(), triangles.size(), view, ShowsTextureMagnified(triangles, view)};
  if (it != entries_.end()) {
    it->second = entry;
  } else {
    if (entries_.size() >= kMostEntries) entries_.clear();
    entries_.emplace(owner, entry);
  }
  return entry.magnified;
}

}  // namespace mirq
