// Where the model reader program is: installed beside the library (in the libexec folder that
// belongs to the library's own lib folder), or else, for a library or program in the build
// tree, where the build made it; empty when there is none.
#pragma once

#include <filesystem>

namespace mirq {

std::filesystem::path ModelReaderProgram();

}  // namespace mirq
