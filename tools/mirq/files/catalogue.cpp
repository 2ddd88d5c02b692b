#include "files/catalogue.h"

#include <algorithm>
#include <vector>

#include "files/file_dump.h"
#include "files/file_types.h"

namespace mirq_tool {
namespace {

namespace fs = std::filesystem;

// Entries of folder for which keep holds, sorted by name; none when it cannot be listed.
template <typename Keep>
std::vector<fs::path> SortedEntries(const fs::path& folder, Keep keep) {
  std::vector<fs::path> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (keep(*it)) entries.push_back(it->path());
  std::sort(entries.begin(), entries.end());
  return entries;
}

bool IsFolder(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.is_directory(error);
}

}  // namespace

std::string ScanLibrary(const fs::path& root, Node& catalogue) {
  std::error_code error;
  catalogue.addText("library", root.string());
  if (!fs::is_directory(root, error))
    return root.string() + (fs::exists(root, error) ? ": not a folder" : ": no such folder");
  Node& categories = catalogue.list("categories");
  for (int i = 0; i < kLibraryCategoryCount; ++i) {
    const FileType& type = *LibraryCategories()[i];
    Node& category = categories.item();
    category.addText("category", type.word);
    category.addText("extension", type.extension);
    const fs::path folder = root / type.word;
    const bool present = fs::is_directory(folder, error);
    category.addText("state", present ? "present" : "missing");
    if (!present) continue;
    Node& userFolders = category.list("folders");
    for (const fs::path& userFolder : SortedEntries(folder, IsFolder)) {
      Node& entry = userFolders.item();
      entry.addText("folder", userFolder.filename().string());
      Node& files = entry.list("files");
      auto ofCategory = [&](const fs::directory_entry& file) {
        return !IsFolder(file) && file.path().extension() == type.extension;
      };
      for (const fs::path& file : SortedEntries(userFolder, ofCategory)) {
        Node& item = files.item();
        item.compact = true;
        item.addText("file", file.filename().string());
        const FileType* declared = ReadFileType(file);
        item.addText("type", declared ? declared->word : "unreadable");
      }
    }
  }
  return "";
}

std::string PrintCatalogue(const Node& catalogue) {
  std::string out = catalogue.find("library")->text + "\n";
  const Node* categories = catalogue.find("categories");
  if (!categories) return out;
  for (const Node& category : categories->children) {
    out += "  " + category.find("category")->text + "/";
    if (category.find("state")->text == "missing") {
      out += " (missing)\n";
      continue;
    }
    out += "\n";
    for (const Node& folder : category.find("folders")->children) {
      out += "    " + folder.find("folder")->text + "/\n";
      for (const Node& file : folder.find("files")->children)
        out += "      " + file.find("file")->text + "  " + file.find("type")->text + "\n";
    }
  }
  return out;
}

}  // namespace mirq_tool
