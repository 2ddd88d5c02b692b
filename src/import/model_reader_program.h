// Where the model reader program is: installed beside the library (in the libexec folder that
// belongs to the library's own lib folder), or else where the build made it.
#pragma once

#include <filesystem>

namespace mirq {

std::filesystem::path ModelReaderProgram();

}  // namespace mirq
