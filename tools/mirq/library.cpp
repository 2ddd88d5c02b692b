#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "command.h"
#include "engine_messages.h"
#include "files/catalogue.h"
#include "library_folder.h"
#include "library_root.h"

namespace mirq_tool {
namespace {

// A library path as the engine gives it, for the filesystem.
std::filesystem::path Relative(const wchar_t* path) {
  std::string text = Narrow(path);
  for (char& c : text)
    if (c == '\\') c = '/';
  return text;
}

// What the engine lists, in the tool's terms.
std::vector<CatalogueCategory> EngineCatalogue(CMirqInf& engine) {
  std::vector<_EffectFile> records;
  engine.GetCatalogueDataList(records);
  std::vector<CatalogueCategory> categories;
  for (const _EffectFile& record : records) {
    if (record.IsFolder) {
      CatalogueCategory category;
      category.word = Relative(record.Path).parent_path().string();
      if (category.word.empty()) category.word = Relative(record.Path).string();
      category.listed = true;
      categories.push_back(category);
    } else if (!categories.empty()) {
      CatalogueFolder folder{Narrow(record.Name), {}};
      for (const _EffectFileItem& item : record.Items) {
        const std::filesystem::path path = Relative(item.Path);
        folder.files.push_back({path.filename().string(), path});
      }
      categories.back().folders.push_back(folder);
    }
  }
  return categories;
}

}  // namespace

CommandRun DeclareLibrary(CLI::App& command) {
  struct Options {
    std::string folder;
    bool json = false;
  };
  auto o = std::make_shared<Options>();
  command.add_option("DIR", o->folder, "the library folder (default: --library, else the installed library)")
      ->type_name("");
  command.add_flag("--json", o->json, "print JSON instead of an indented tree");
  command.footer("A category folder that is missing ends the listing, as it does for a host's library browser.");
  return [o](const CommonOptions& common) {
    const std::filesystem::path root = LibraryFolder(o->folder.empty() ? common.library : o->folder);
    if (std::string error = UseLibraryRoot(root); !error.empty()) return Fail(error);
    Node catalogue;
    CatalogueDocument(root, EngineCatalogue(*getMirq()), catalogue);
    // A missing category folder shows in the listing; the engine's note about it is not news.
    if (common.messages) common.messages->Take();
    std::fputs((o->json ? PrintJson(catalogue) : PrintCatalogue(catalogue)).c_str(), stdout);
    return 0;
  };
}

}  // namespace mirq_tool
