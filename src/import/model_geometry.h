// The first mesh of a model as parts of an object file: one part per material of the mesh's
// node, each a triangle list in polygon order with positions, normals, texture coordinates
// and, for a skinned mesh, up to four bone influences per vertex in the order the skin lists
// its bones (later ones are dropped).
#pragma once

#include <string>
#include <vector>

#include <assimp/scene.h>

#include "files/object_file_writer.h"
#include "import/model_frame.h"
#include "import/skeleton_sampling.h"

namespace mirq {

// The first node of a depth-first walk that holds meshes; null when there is none.
const aiNode* FirstMeshNode(const aiNode& root);

struct ModelGeometry {
  std::vector<ObjectFilePart> parts;
  std::vector<unsigned> materials;  // the scene's material of each part
  bool skinned = false;
  // A node the skin moves vertices with that is not in the skeleton; empty when there is none.
  std::string strayBone;
};

// Corners placed in the engine's frame as placement puts them.
ModelGeometry ConvertGeometry(const aiScene& scene, const aiNode& meshNode, const MeshPlacement& placement,
                              const Skeleton& skeleton);

// Each bone's bind matrix (placed corner to bone space in the bind pose) folded into every
// frame, so that a stored matrix takes a stored corner to where the frame puts it.
void FoldBindMatrices(const aiScene& scene, const aiNode& meshNode, const MeshPlacement& placement,
                      Skeleton& skeleton);

}  // namespace mirq
