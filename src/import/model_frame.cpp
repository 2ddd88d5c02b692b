#include "import/model_frame.h"

#include <cmath>
#include <string>

#include <assimp/matrix3x3.inl>
#include <assimp/matrix4x4.inl>

#include "import/node_animation.h"

namespace mirq {
namespace {

// FBX measures in centimetres.
constexpr double kFbxUnitsPerMetre = 100;

template <typename T>
bool Metadata(const aiScene& scene, const std::string& key, T& value) {
  return scene.mMetaData && scene.mMetaData->Get(key, value);
}

// An axis of the file as metadata names it: 0, 1 or 2, and its sign.
bool FbxAxis(const aiScene& scene, const char* axisKey, const char* signKey, int& axis, int& sign) {
  return Metadata(scene, axisKey, axis) && Metadata(scene, signKey, sign) && axis >= 0 && axis <= 2 &&
         (sign == 1 || sign == -1);
}

// Rows that pick the file's right, up and front axes as x, y and z; identity when the file
// names no three distinct axes.
aiMatrix4x4 FbxAxes(const aiScene& scene) {
  int right = 0, rightSign = 1, up = 1, upSign = 1, front = 2, frontSign = 1;
  if (!FbxAxis(scene, "CoordAxis", "CoordAxisSign", right, rightSign) ||
      !FbxAxis(scene, "UpAxis", "UpAxisSign", up, upSign) ||
      !FbxAxis(scene, "FrontAxis", "FrontAxisSign", front, frontSign) || right == up || up == front || front == right)
    return aiMatrix4x4();
  aiMatrix4x4 axes;
  for (int i = 0; i < 3; ++i) axes[0][i] = axes[1][i] = axes[2][i] = 0;
  axes[0][right] = static_cast<ai_real>(rightSign);
  axes[1][up] = static_cast<ai_real>(upSign);
  axes[2][front] = static_cast<ai_real>(frontSign);
  return axes;
}

}  // namespace

aiMatrix4x4 SceneFrame(const aiScene& scene) {
  float unit = 0;
  if (!Metadata(scene, "UnitScaleFactor", unit)) return aiMatrix4x4();
  // A damaged file's unit of zero or beyond any real one would collapse the model or blow it
  // up: it is taken as the centimetre it most likely was.
  if (!(unit > 1e-6f && unit < 1e6f)) unit = 1;
  aiMatrix4x4 scale;
  aiMatrix4x4::Scaling(aiVector3D(static_cast<ai_real>(unit / kFbxUnitsPerMetre)), scale);
  return scale * FbxAxes(scene);
}

MeshPlacement PlacementOf(const aiNode& meshNode, const aiMatrix4x4& sceneFrame) {
  MeshPlacement placement;
  placement.points = sceneFrame * NodeAnimation(nullptr).Global(meshNode, 0);
  const aiMatrix3x3 linear(placement.points);
  const ai_real determinant = linear.Determinant();
  placement.mirrors = determinant < 0;
  // A node flattened to nothing has no inverse: its normals and bind poses stay as they are.
  if (std::fabs(determinant) > 1e-12f) {
    placement.unplace = aiMatrix4x4(placement.points).Inverse();
    placement.normals = aiMatrix3x3(linear).Inverse().Transpose();
  }
  return placement;
}

}  // namespace mirq
