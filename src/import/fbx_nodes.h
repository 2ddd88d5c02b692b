// A summary of the node tree of an FBX file (binary or ASCII 7.x), enough to check what Assimp
// reads without saying: each node's name, how many values it holds (an array's length), how
// many of its integers are negative (counted for polygon index lists only) and its first
// string. Bounded: a malformed file gives no tree, never a crash or a huge allocation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirq {

struct FbxNode {
  std::string name;
  uint64_t values = 0;
  uint64_t negatives = 0;
  std::string firstString;
  std::vector<FbxNode> children;

  const FbxNode* Child(std::string_view childName) const;
};

// The file's top-level nodes under one root; nullopt for a file that is not FBX or is broken.
std::optional<FbxNode> ReadFbxNodes(std::string_view bytes);

// Nodes whose negative integers matter.
inline constexpr std::string_view kFbxPolygonIndices = "PolygonVertexIndex";

}  // namespace mirq
