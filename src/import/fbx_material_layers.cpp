#include "import/fbx_material_layers.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "import/fbx_node_reading.h"

namespace mirq {
namespace {

bool LooksLikeFbx(const std::filesystem::path& file, std::string_view head) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return extension == ".fbx" || IsBinaryFbx(head);
}

// Array values are under the node's "a" child in the ASCII form, on the node in the binary.
const FbxNode& ArrayOf(const FbxNode& node) {
  const FbxNode* values = node.Child("a");
  return values ? *values : node;
}

bool MeshMaterialsFit(const FbxNode& geometry) {
  const FbxNode* layer = geometry.Child("LayerElementMaterial");
  if (!layer) return true;
  const FbxNode* mapping = layer->Child("MappingInformationType");
  const FbxNode* materials = layer->Child("Materials");
  if (!mapping || !materials) return false;
  if (mapping->firstString == "AllSame") return true;
  if (mapping->firstString != "ByPolygon") return false;
  const FbxNode* polygons = geometry.Child(kFbxPolygonIndices);
  return polygons && ArrayOf(*materials).values == ArrayOf(*polygons).negatives;
}

}  // namespace

bool FbxMaterialListsFit(const std::filesystem::path& file) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return true;
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return true;
  if (!LooksLikeFbx(file, bytes)) return true;
  const std::optional<FbxNode> root = ReadFbxNodes(bytes);
  const FbxNode* objects = root ? root->Child("Objects") : nullptr;
  if (!objects) return true;
  for (const FbxNode& node : objects->children)
    if (node.name == "Geometry" && !MeshMaterialsFit(node)) return false;
  return true;
}

}  // namespace mirq
