// Models built in code and written with Assimp's exporters, the way a modelling tool would
// hand them over: the import tests never read a model they did not make.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <assimp/scene.h>

namespace mirq::test {

// A strip of two quads one unit wide along +z in the model's ground plane (y = 0), facing -y:
// its lower quad on Bone0 at the origin, its top row on Bone1 at (0, 0, 1). Bone0 hangs under
// a plain node "Armature". One animation of one second (one
// tick per second) turns Bone1 by 90 degrees about +y.
std::unique_ptr<aiScene> SkinnedChain();
// The strip's vertex positions as the model has them: rows at z = 0, 1, 2, left then right.
std::vector<aiVector3D> ChainCorners();

// The strip of SkinnedChain on a chain Bone0 -> Twist -> Bone1 whose middle joint carries no
// weights: its top row hangs on Bone1 at (0, 0, 2), and the animation turns Twist, at
// (0, 0, 1), as SkinnedChain's turns Bone1, so the top row swings the same way.
std::unique_ptr<aiScene> SkinnedChainWithAnUnweightedJoint();
// One quad whose first corner five bones of a chain move, with weights 0.1, 0.2, 0.3, 0.15
// and 0.25 in bone order.
std::unique_ptr<aiScene> FiveInfluences();

// A flat grid of columns x rows quads in the ground plane facing -y.
std::unique_ptr<aiScene> QuadGrid(int columns, int rows);

// Two quads side by side in one node, the first with a red Lambert material, the second with
// a blue Phong one (specular 0.5, shininess 20).
std::unique_ptr<aiScene> TwoMaterials();

// A closed box between low and high, each side two triangles facing out, of one Lambert
// material of that colour.
std::unique_ptr<aiScene> Box(aiVector3D low, aiVector3D high, aiColor3D colour);

// One quad whose material names texturePath as its diffuse picture; with embeddedPng the
// picture travels inside the model instead, as "*0".
std::unique_ptr<aiScene> TexturedQuad(const std::string& texturePath, const std::vector<uint8_t>& embeddedPng = {});

// Writes scene with the exporter of format ("gltf2", "glb2", "obj", "fbxa", "collada"). The
// animations above keep one tick a second, as the ASCII FBX exporter needs. The scenes are made
// in metres and an ASCII FBX file says so (Assimp's exporter states centimetres whatever the
// scene holds). Returns Assimp's reason on failure, else empty.
std::string ExportModel(const aiScene& scene, const std::string& format, const std::filesystem::path& file);
// An ASCII FBX file as modelling tools write one by default: in centimetres, with the scene's
// top nodes scaled by 100 so that the model keeps its size; with zUp, Z up and -Y in front
// instead of Y up and Z in front, the top nodes turned to match.
std::string ExportFbxInCentimetres(const aiScene& scene, const std::filesystem::path& file, bool zUp = false);

// A 4 x 4 picture of one colour as PNG bytes.
std::vector<uint8_t> SolidPng(uint8_t r, uint8_t g, uint8_t b);

}  // namespace mirq::test
