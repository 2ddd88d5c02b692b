#include "files/catalogue.h"

#include "files/file_dump.h"
#include "files/file_types.h"

namespace mirq_tool {

void CatalogueDocument(const std::filesystem::path& root, const std::vector<CatalogueCategory>& categories,
                       Node& catalogue) {
  catalogue.addText("library", root.string());
  Node& list = catalogue.list("categories");
  bool before = true;  // no missing category yet
  for (int i = 0; i < kLibraryCategoryCount; ++i) {
    const FileType& type = *LibraryCategories()[i];
    Node& category = list.item();
    category.addText("category", type.word);
    category.addText("extension", type.extension);
    const CatalogueCategory* found = nullptr;
    for (const CatalogueCategory& c : categories)
      if (c.word == type.word && c.listed) found = &c;
    category.addText("state", found ? "present" : before ? "missing" : "not listed");
    if (!found) {
      before = false;
      continue;
    }
    Node& folders = category.list("folders");
    for (const CatalogueFolder& folder : found->folders) {
      Node& entry = folders.item();
      entry.addText("folder", folder.name);
      Node& files = entry.list("files");
      for (const CatalogueFile& file : folder.files) {
        Node& item = files.item();
        item.compact = true;
        item.addText("file", file.name);
        const FileType* declared = ReadFileType(root / file.path);
        item.addText("type", declared ? declared->word : "unreadable");
      }
    }
  }
}

std::string PrintCatalogue(const Node& catalogue) {
  std::string out = catalogue.find("library")->text + "\n";
  const Node* categories = catalogue.find("categories");
  if (!categories) return out;
  for (const Node& category : categories->children) {
    out += "  " + category.find("category")->text + "/";
    const std::string& state = category.find("state")->text;
    if (state != "present") {
      out += " (" + state + ")\n";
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
