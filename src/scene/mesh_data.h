// The geometry of object files: the two vertex layouts that files and vertex buffers share,
// the parts of a geometry, and CMeshData, the mesh of one object file that every object made
// from that file shares through the engine's mesh cache (scene/mesh_cache.h).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/buffer.h"
#include "gfx/gfx_types.h"
#include "gfx/texture.h"
#include "mirq/MirqMaterialTypes.h"
#include "mirq/MirqMath.h"
#include "mirq/MirqTypes.h"

// Position, normal, texture coordinate: 32 bytes.
struct MeshVertex {
  float x, y, z;
  float nx, ny, nz;
  float u, v;
};

// A vertex moved by up to four bones: bone index k and weight k count for k below weightCount.
// Indices are floats because the vertex buffer feeds them to the shader as such.
struct SkinVertex {
  float x, y, z;
  float nx, ny, nz;
  float u, v;
  float weightCount;
  float boneIndices[4];
  float boneWeights[4];
};

// One bone of one skeletal frame: row-vector matrix, translation in the fourth row.
struct BoneKey {
  int32_t bone;
  D3DXMATRIX matrix;
};

static_assert(sizeof(MeshVertex) == 32);
static_assert(sizeof(SkinVertex) == 68);
static_assert(sizeof(BoneKey) == 68);

// One part of a geometry: a non-indexed triangle list in one of the two layouts (the other
// array stays empty). Only the parts of a CMeshData have buffers (see mesh_buffers.h); an
// object's working parts are plain copies.
struct MeshPart {
  std::vector<MeshVertex> plain;
  std::vector<SkinVertex> skinned;
  std::vector<float> auxiliary;  // text objects: per-vertex shape data
  int vertexCount = 0;
  std::unique_ptr<mirq::gfx::Buffer> vertexBuffer;
  std::unique_ptr<mirq::gfx::Buffer> indexBuffer;
  mirq::gfx::IndexType indexType = mirq::gfx::IndexType::UInt16;
};

// The vertices of part without its buffer: an object's own working copy.
MeshPart CopyVertices(const MeshPart& part);

// The material a part was imported with.
struct MeshMaterial {
  D3DMATERIAL9 material{};
  wchar_t name[MIRQ_MAX_PATH] = {};
  std::unique_ptr<mirq::gfx::Texture> texture;  // null when the picture did not load
  wchar_t textureName[MIRQ_MAX_PATH] = {};
  wchar_t texturePath[MIRQ_MAX_PATH] = {};
};

struct CMeshData {
  wchar_t path[MIRQ_MAX_PATH] = {};        // empty when it came from an effect file
  wchar_t meshName[MIRQ_MAX_PATH] = {};
  wchar_t storedName[MIRQ_MAX_PATH] = {};  // the identifier of the file: the cache key
  int useCount = 0;
  std::vector<MeshPart> parts;
  std::vector<MeshMaterial> materials;     // one per part
  int skinned = 0;
  std::vector<std::vector<BoneKey>> boneFrames;  // [frame][bone]
  RENDER_FACE renderFace = RENDER_FRONT;  // the default the file header gives
  // The box around the stored vertices, worked out by the first object that needs it.
  bool boundsKnown = false;
  D3DXVECTOR3 boundsMin, boundsMax;

  int partCount() const { return static_cast<int>(parts.size()); }
};
