// The font families fontconfig knows, for choosing a text's face.
#pragma once

#include <string>
#include <vector>

namespace mirq_tool {

// Sorted, each once; empty when fontconfig lists none.
std::vector<std::string> FontFaces();

}  // namespace mirq_tool
