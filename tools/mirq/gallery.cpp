// mirq gallery: the whole library on one page, each file by its stored preview.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

#include "command.h"
#include "engine_messages.h"
#include "gallery_page.h"
#include "library_folder.h"
#include "library_preview.h"
#include "library_root.h"
#include "output/output_file.h"

namespace mirq_tool {
namespace {

const char* KindOf(FILE_TYPE type) {
  switch (type) {
    case FILE_EFFECT: return "effect";
    case FILE_OBJECT: return "object";
    case FILE_MATERIAL: return "material";
    case FILE_PATH: return "path";
    case FILE_LIGHT: return "light";
    case FILE_MEDIA: return "media";
    default: return "file";
  }
}

// An effect's category and description, read by opening it; the effect list is as before.
void EffectDetails(CMirqInf& engine, const wchar_t* path, GalleryFile& file) {
  const int current = engine.GetEffectNums() > 0 ? 0 : -1;
  if (engine.LoadEffect(path) != S_OK) return;
  engine.SetRenderEffect(engine.GetEffectNums() - 1);
  wchar_t text[MIRQ_MAX_PATH] = {};
  if (engine.GetEffectType(text) == S_OK) file.category = Narrow(text);
  text[0] = 0;
  if (engine.GetEffectDescription(text) == S_OK) file.description = Narrow(text);
  engine.DelEffect(engine.GetEffect());
  if (current >= 0) engine.SetRenderEffect(current);
}

// Effects are opened for their details only with a device to open them on.
std::vector<GalleryCategory> Gather(CMirqInf& engine, bool device) {
  std::vector<_EffectFile> records;
  engine.GetCatalogueDataList(records);
  std::vector<GalleryCategory> categories;
  for (const _EffectFile& record : records) {
    if (record.IsFolder) {
      // The category folder's own word reads the same in every engine language.
      std::string word = Narrow(record.Path);
      while (!word.empty() && (word.back() == '\\' || word.back() == '/')) word.pop_back();
      categories.push_back({word, {}});
      continue;
    }
    if (categories.empty()) continue;
    GalleryFolder folder{Narrow(record.Name), {}};
    for (const _EffectFileItem& item : record.Items) {
      GalleryFile file{Narrow(item.Name), KindOf(item.Type), "", "", StoredPreview(engine, item.Path)};
      if (item.Type == FILE_EFFECT && device) EffectDetails(engine, item.Path, file);
      folder.files.push_back(std::move(file));
    }
    categories.back().folders.push_back(std::move(folder));
  }
  return categories;
}

}  // namespace

CommandRun DeclareGallery(CLI::App& command) {
  struct Options {
    std::string folder, out;
  };
  auto o = std::make_shared<Options>();
  command.add_option("DIR", o->folder, "the library folder (default: --library, else the installed library)")
      ->type_name("");
  command.add_option("-o,--output", o->out, "the page to write, OUT.html")->required()->type_name("OUT.html");
  command.footer(
      "One self-contained page: previews are inline, effects animated; a search box filters by name, kind,\n"
      "category and description (OUT.html#search=wipe opens it searching).");
  return [o](const CommonOptions& common) {
    const std::filesystem::path root = LibraryFolder(o->folder.empty() ? common.library : o->folder);
    if (std::string error = UseLibraryRoot(root); !error.empty()) return Fail(error);
    CMirqInf& engine = *getMirq();
    const bool device = engine.Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK;
    if (!device) Warn(common, "no OpenGL device to open effects with: they are shown without category and description");
    const std::string page = GalleryPage(root.filename().string(), root.string(), Gather(engine, device));
    // What the engine said while opening each effect shows in the page, not as warnings.
    if (common.messages) common.messages->Take();
    std::string error;
    std::unique_ptr<OutputFile> file = OutputFile::Open(o->out, error);
    if (!file) return Fail(error);
    file->Write(page.data(), page.size());
    if (std::string failed = file->Commit(); !failed.empty()) return Fail(failed);
    return 0;
  };
}

}  // namespace mirq_tool
