// The catalogue of a library folder: the six category folders, their user folders and in each
// the files of the category's extension with the type their header declares.
#pragma once

#include <filesystem>
#include <string>

#include "files/document.h"

namespace mirq_tool {

// Fills catalogue; returns what was wrong with root, or an empty string. A missing category
// folder is part of the catalogue, not an error. Names are sorted.
std::string ScanLibrary(const std::filesystem::path& root, Node& catalogue);

// The catalogue as an indented tree of folders and files for people.
std::string PrintCatalogue(const Node& catalogue);

}  // namespace mirq_tool
