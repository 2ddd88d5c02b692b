// Reading a whole library file into a document: the common header, then the body of its type.
// The file is recognised by its type and magic, never by its name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "files/document.h"
#include "files/file_types.h"

namespace mirq_tool {

// Fills document with everything read; returns what was wrong, or an empty string. On failure
// the document holds what was read before the fault.
std::string DumpImage(std::span<const uint8_t> bytes, Node& document);

// The same for a file on disk; the document starts with the file's path and the error names it.
std::string DumpFile(const std::filesystem::path& path, Node& document);

// The type a file's header declares with its matching magic; null when the file cannot be read
// or does not start as a library file.
const FileType* ReadFileType(const std::filesystem::path& path);

}  // namespace mirq_tool
