// The commands that change a library, each one call of the engine's library member: the same
// rules a host's library browser gets (paths stay in the library, nothing is overwritten, a
// delete goes to the desktop trash).
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <memory>

#include "command.h"
#include "engine_messages.h"
#include "library_folder.h"

namespace mirq_tool {
namespace {

// The engine's reason when it gave one, else what the command tried.
int Refused(const CommonOptions& common, const std::string& what) {
  const std::string why = common.messages ? common.messages->TakeJoined() : std::string();
  return Fail(what + (why.empty() ? "" : ": " + why));
}

std::wstring LibraryPath(const std::string& argument) { return Widen(argument); }

// Where a library path lies, to tell a folder from a file.
std::filesystem::path OnDisk(const CommonOptions& common, std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return LibraryFolder(common.library) / path;
}

}  // namespace

CommandRun DeclareAddFolder(CLI::App& command) {
  struct Options {
    std::string parent, name;
  };
  auto o = std::make_shared<Options>();
  command.add_option("PARENT", o->parent, "the folder to make it in, a library path such as effect\\")
      ->required()
      ->type_name("");
  command.add_option("NAME", o->name, "the new folder's name (default: the engine's name for a new folder)")
      ->type_name("");
  return [o](const CommonOptions& common) {
    wchar_t made[MIRQ_MAX_PATH] = {};
    if (getMirq()->AddZrFolder(LibraryPath(o->parent).c_str(), made) != S_OK)
      return Refused(common, "cannot make a folder in " + o->parent);
    if (!o->name.empty()) {
      wchar_t renamed[MIRQ_MAX_PATH] = {};
      if (getMirq()->RenameZrFile(made, Widen(o->name).c_str(), true, renamed) != S_OK) {
        // The folder was made empty a moment ago: nothing of the user's goes with it.
        std::error_code error;
        std::filesystem::remove(OnDisk(common, Narrow(made)), error);
        return Refused(common, "cannot make the folder " + o->name + " in " + o->parent);
      }
      std::wcsncpy(made, renamed, MIRQ_MAX_PATH - 1);
    }
    std::printf("%s\n", Narrow(made).c_str());
    return 0;
  };
}

CommandRun DeclareRename(CLI::App& command) {
  struct Options {
    std::string path, name;
  };
  auto o = std::make_shared<Options>();
  command.add_option("PATH", o->path, "the file or folder, a library path")->required()->type_name("");
  command.add_option("NEW-NAME", o->name, "the new name; a file keeps its extension")->required()->type_name("");
  return [o](const CommonOptions& common) {
    std::error_code error;
    const bool folder = std::filesystem::is_directory(OnDisk(common, o->path), error);
    wchar_t renamed[MIRQ_MAX_PATH] = {};
    if (getMirq()->RenameZrFile(LibraryPath(o->path).c_str(), Widen(o->name).c_str(), folder, renamed) != S_OK)
      return Refused(common, "cannot rename " + o->path + " to " + o->name);
    std::printf("%s\n", Narrow(renamed).c_str());
    return 0;
  };
}

CommandRun DeclareDelete(CLI::App& command) {
  auto path = std::make_shared<std::string>();
  command.add_option("PATH", *path, "the file or folder, a library path")->required()->type_name("");
  command.footer("It goes to the desktop trash, from where a file manager can restore it.");
  return [path](const CommonOptions& common) {
    if (getMirq()->DeleteZrFile(LibraryPath(*path).c_str()) != S_OK) return Refused(common, "cannot delete " + *path);
    return 0;
  };
}

CommandRun DeclareCopy(CLI::App& command) {
  struct Options {
    std::string source, folder;
  };
  auto o = std::make_shared<Options>();
  command.add_option("SRC", o->source, "the file or folder to copy, a library path")->required()->type_name("");
  command.add_option("DEST-FOLDER", o->folder, "the folder to copy into, a library path")->required()->type_name("");
  command.footer("An existing file is never overwritten: the copy is numbered, Curl(1).MIRQ.");
  return [o](const CommonOptions& common) {
    CMirqInf& engine = *getMirq();
    if (engine.CopyZrFile(LibraryPath(o->source).c_str(), FILE_GENERIC) != S_OK ||
        engine.PasteZrFile(LibraryPath(o->folder).c_str()) != S_OK)
      return Refused(common, "cannot copy " + o->source + " into " + o->folder);
    return 0;
  };
}

CommandRun DeclareImportPicture(CLI::App& command) {
  struct Options {
    std::string picture, folder;
  };
  auto o = std::make_shared<Options>();
  command.add_option("PICTURE", o->picture, "the picture file to import")->required()->type_name("");
  command.add_option("FOLDER", o->folder, "the media folder for its media file, a library path such as media\\Pictures")
      ->required()
      ->type_name("");
  command.footer("The picture is copied into the library's images folder unless one of its name is there.");
  return [o](const CommonOptions& common) {
    std::error_code error;
    const std::filesystem::path picture = std::filesystem::absolute(o->picture, error);
    if (getMirq()->LoadMedia(Widen(picture.string()).c_str(), LibraryPath(o->folder).c_str()) != S_OK)
      return Refused(common, "cannot import " + o->picture + " into " + o->folder);
    return 0;
  };
}

}  // namespace mirq_tool
