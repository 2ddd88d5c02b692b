#include "scene/mesh_data.h"

MeshPart CopyVertices(const MeshPart& part) {
  MeshPart copy;
  copy.plain = part.plain;
  copy.skinned = part.skinned;
  copy.auxiliary = part.auxiliary;
  copy.vertexCount = part.vertexCount;
  return copy;
}
