#include "scene/mesh_cache.h"

#include <algorithm>
#include <cwchar>
#include <utility>

#include "io/object_file.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "scene/mesh_reader.h"

namespace mirq {

MeshCache::~MeshCache() = default;

CMeshData* MeshCache::Find(const wchar_t* storedName) const {
  for (const auto& mesh : meshes_)
    if (std::wcscmp(mesh->storedName, storedName) == 0) return mesh.get();
  return nullptr;
}

CMeshData* MeshCache::Share(const wchar_t* storedName) {
  CMeshData* mesh = Find(storedName);
  if (mesh) ++mesh->useCount;
  return mesh;
}

CMeshData* MeshCache::Add(std::unique_ptr<CMeshData> mesh) {
  mesh->useCount = 1;
  meshes_.push_back(std::move(mesh));
  return meshes_.back().get();
}

CMeshData* MeshCache::Acquire(std::wstring_view path) {
  // A path read before leads to its mesh while that is cached: objects sharing a file do not
  // open it again.
  for (const auto& mesh : meshes_) {
    if (!path.empty() && path == mesh->path) {
      ++mesh->useCount;
      return mesh.get();
    }
  }
  FileHandle file = OpenFile(ResolveLibraryPath(path), "rb");
  if (!file) return nullptr;
  BinaryReader in(file.get());
  wchar_t storedName[MIRQ_MAX_PATH] = {};
  if (!ReadObjectSignature(in) || !ReadObjectIdentity(in, storedName)) return nullptr;
  if (CMeshData* shared = Share(storedName)) return shared;

  auto mesh = std::make_unique<CMeshData>();
  if (!in.seek(0) || ReadMeshFile(in, *mesh, owner_.HasDevice()) != S_OK) return nullptr;
  CopyToField(mesh->path, std::wstring(path).c_str(), MIRQ_MAX_PATH);
  return Add(std::move(mesh));
}

CMeshData* MeshCache::AcquireEmbedded(BinaryReader& in, const EmbeddedFileTable& table, int index) {
  if (index < 0 || static_cast<size_t>(index) >= table.size()) return nullptr;
  const EmbeddedFile& entry = table[static_cast<size_t>(index)];
  if (entry.kind != EMBED_OBJECT || static_cast<int64_t>(entry.offset) + entry.size > in.end()) return nullptr;

  // Objects sharing the file after the first find its mesh by the name the first one read.
  if (!entry.objectName.empty())
    if (CMeshData* shared = Share(entry.objectName.c_str())) return shared;

  // The embedded file is read as a file of its own: nothing past its size.
  int64_t back = in.tell();
  CMeshData* result = nullptr;
  if (in.seek(entry.offset)) {
    int64_t outerEnd = in.narrow(entry.size);
    wchar_t storedName[MIRQ_MAX_PATH] = {};
    if (ReadObjectSignature(in) && ReadObjectIdentity(in, storedName)) {
      entry.objectName = storedName;
      result = Share(storedName);
      if (!result && in.seek(entry.offset)) {
        auto mesh = std::make_unique<CMeshData>();
        if (ReadMeshFile(in, *mesh, owner_.HasDevice()) == S_OK) result = Add(std::move(mesh));
      }
    }
    in.restoreEnd(outerEnd);
  }
  if (result && in.seek(back)) return result;
  if (result) Release(result);
  return nullptr;
}

void MeshCache::Release(CMeshData* mesh) {
  auto found = std::find_if(meshes_.begin(), meshes_.end(), [&](const auto& m) { return m.get() == mesh; });
  if (found == meshes_.end() || --(*found)->useCount > 0) return;
  meshes_.erase(found);
}

MeshUse::MeshUse(const MeshUse& other) : cache_(other.cache_), mesh_(other.mesh_) {
  if (mesh_) ++mesh_->useCount;
}

MeshUse& MeshUse::operator=(MeshUse&& other) noexcept {
  if (this != &other) {
    reset();
    cache_ = std::exchange(other.cache_, nullptr);
    mesh_ = std::exchange(other.mesh_, nullptr);
  }
  return *this;
}

void MeshUse::reset() {
  if (cache_ && mesh_) cache_->Release(mesh_);
  cache_ = nullptr;
  mesh_ = nullptr;
}

}  // namespace mirq
