// The two forms of FBX file, each read into the summary tree of fbx_nodes.h.
#pragma once

#include <string_view>

#include "import/fbx_nodes.h"

namespace mirq {

bool IsBinaryFbx(std::string_view bytes);
bool ReadBinaryFbxNodes(std::string_view bytes, FbxNode& root);
bool ReadAsciiFbxNodes(std::string_view text, FbxNode& root);

}  // namespace mirq
