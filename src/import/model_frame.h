// The frame every model is converted from: metres, right-handed, Y up, as glTF defines it.
// OBJ and glTF files are read as they are; Assimp turns COLLADA's unit and up axis into a
// transform of its root. An FBX file states its axes and its unit (centimetres unless it says
// otherwise, and exporters then often put a scale of 100 into their top nodes), and Assimp
// leaves both to the caller.
#pragma once

#include <assimp/matrix3x3.h>
#include <assimp/matrix4x4.h>
#include <assimp/scene.h>

namespace mirq {

// Takes the scene's coordinates into that frame.
aiMatrix4x4 SceneFrame(const aiScene& scene);

// Where the corners of a node's meshes land in that frame.
struct MeshPlacement {
  aiMatrix4x4 points;   // the scene frame times the node's global transform
  aiMatrix4x4 unplace;  // its inverse: from the frame back to the mesh's own coordinates
  aiMatrix3x3 normals;  // the inverse transpose of its linear part
  bool mirrors = false;  // it turns the model inside out: windings must turn round
};
MeshPlacement PlacementOf(const aiNode& meshNode, const aiMatrix4x4& sceneFrame);

}  // namespace mirq
