// Anonymous files for record readers and writers, which work on FILE* streams.
#pragma once

#include <cstdint>
#include <vector>

#include "io/binary_file.h"

namespace mirq::test {

// A temporary file holding bytes, positioned at its start.
FileHandle FileWith(const std::vector<uint8_t>& bytes);
// An empty temporary file for writing.
FileHandle EmptyFile();
// Everything in the file, whatever its position; the position is left at the end.
std::vector<uint8_t> Contents(FILE* file);

}  // namespace mirq::test
