// The catalogue of a library as the engine lists it (CMirqInf::GetCatalogueDataList): the six
// categories, their user folders and in each the files of the category's extension, each with
// the type its header declares.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "files/document.h"

namespace mirq_tool {

// One file of a user folder, as the engine names it.
struct CatalogueFile {
  std::string name;  // with its extension
  std::filesystem::path path;
};

struct CatalogueFolder {
  std::string name;
  std::vector<CatalogueFile> files;
};

// Categories in the engine's order; the engine stops at the first category folder it cannot
// list, which is then missing, and lists none after it.
struct CatalogueCategory {
  std::string word;  // effect, object, ...
  bool listed = false;
  std::vector<CatalogueFolder> folders;
};

// The document `library` prints; the first unlisted category is marked missing, those after
// it not listed.
void CatalogueDocument(const std::filesystem::path& root, const std::vector<CatalogueCategory>& categories,
                       Node& catalogue);

// The catalogue as an indented tree of folders and files for people.
std::string PrintCatalogue(const Node& catalogue);

}  // namespace mirq_tool
