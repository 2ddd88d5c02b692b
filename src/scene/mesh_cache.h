// The meshes of object files, one per stored name, shared by every object that shows one.
// The engine core holds the cache; objects take and give back uses through MeshUse.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "io/binary_file.h"
#include "io/embedded_files.h"
#include "scene/mesh_data.h"
#include "scene/scene_context.h"

namespace mirq {

class MeshCache {
 public:
  // Meshes get vertex buffers while the owner has a device.
  explicit MeshCache(const SceneContext& owner) : owner_(owner) {}
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;
  ~MeshCache();

  // The mesh of the object file at path (relative to the application folder) with one more
  // use. A path a cached mesh was read from gives that mesh without opening the file; a file
  // whose stored name is cached shares that mesh without being read further.
  // Null for a missing file or a file that is not an object file ("not zro file" for a
  // wrong magic) or whose mesh cannot be read.
  CMeshData* Acquire(std::wstring_view path);
  // The same for an object file embedded in an effect file as entry index of its table; the
  // reader's position is kept.
  CMeshData* AcquireEmbedded(BinaryReader& in, const EmbeddedFileTable& table, int index);
  // Gives back one use; the last frees the mesh. A mesh that is not cached is left alone.
  void Release(CMeshData* mesh);

  CMeshData* Find(const wchar_t* storedName) const;
  size_t size() const { return meshes_.size(); }

 private:
  CMeshData* Share(const wchar_t* storedName);
  CMeshData* Add(std::unique_ptr<CMeshData> mesh);

  const SceneContext& owner_;

  std::vector<std::unique_ptr<CMeshData>> meshes_;
};

// One object's use of a cached mesh: copying it takes another use, destroying it gives it back.
class MeshUse {
 public:
  MeshUse() = default;
  MeshUse(MeshCache* cache, CMeshData* mesh) : cache_(cache), mesh_(mesh) {}
  MeshUse(const MeshUse& other);
  MeshUse& operator=(const MeshUse&) = delete;
  MeshUse& operator=(MeshUse&& other) noexcept;
  ~MeshUse() { reset(); }

  void reset();
  CMeshData* get() const { return mesh_; }
  explicit operator bool() const { return mesh_ != nullptr; }

 private:
  MeshCache* cache_ = nullptr;
  CMeshData* mesh_ = nullptr;
};

}  // namespace mirq
