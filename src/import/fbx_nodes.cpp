#include "import/fbx_nodes.h"

#include "import/fbx_node_reading.h"

namespace mirq {

const FbxNode* FbxNode::Child(std::string_view childName) const {
  for (const FbxNode& child : children)
    if (child.name == childName) return &child;
  return nullptr;
}

std::optional<FbxNode> ReadFbxNodes(std::string_view bytes) {
  FbxNode root;
  const bool read = IsBinaryFbx(bytes) ? ReadBinaryFbxNodes(bytes, root) : ReadAsciiFbxNodes(bytes, root);
  if (!read) return std::nullopt;
  return root;
}

}  // namespace mirq
