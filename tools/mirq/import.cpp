// Models to object files: the first mesh of any model the engine's importer reads.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "command.h"
#include "engine_messages.h"
#include "files/file_dump.h"
#include "library_folder.h"

namespace mirq_tool {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::string model, folder = "object", name;
  bool replace = false;
};

// What an object file holds, for the line the command prints.
struct Summary {
  int64_t parts = 0, vertices = 0, bones = 0, frames = 0;
  std::set<std::string> textures;
};

Summary Summarise(const fs::path& file) {
  Node document;
  DumpFile(file, document);
  Summary summary;
  const Node* body = document.find("body");
  const Node* records = body ? body->find("records") : nullptr;
  for (const Node& record : records ? records->children : std::list<Node>{}) {
    const Node* parts = record.find("parts");
    if (!parts) continue;
    for (const Node& part : parts->children) {
      ++summary.parts;
      if (const Node* count = part.find("vertex_count")) summary.vertices += count->integer;
      if (const Node* bones = part.find("bone_count")) summary.bones = std::max(summary.bones, bones->integer);
      if (const Node* frames = part.find("frame_count")) summary.frames += frames->integer;
      if (const Node* texture = part.find("texture_file"); texture && !texture->text.empty())
        summary.textures.insert(texture->text);
    }
  }
  return summary;
}

std::string Describe(const Summary& s) {
  std::string text = std::to_string(s.parts) + (s.parts == 1 ? " part, " : " parts, ") + std::to_string(s.vertices) +
                     " vertices, " + std::to_string(s.bones) + " bones, " + std::to_string(s.frames) + " frames, ";
  if (s.textures.empty()) return text + "no textures";
  text += s.textures.size() == 1 ? "texture " : "textures ";
  for (auto it = s.textures.begin(); it != s.textures.end(); ++it) text += (it == s.textures.begin() ? "" : ", ") + *it;
  return text;
}

// A name for the object file: one path component, without the extension it gets anyway.
std::string ObjectName(const Options& o) {
  std::string name = o.name.empty() ? fs::path(o.model).stem().string() : o.name;
  if (name.size() > 4 && (name.ends_with(".ZRO") || name.ends_with(".zro"))) name.resize(name.size() - 4);
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
    throw UsageError("--name: '" + o.name + "' is no file name");
  return name;
}

// The folder in the filesystem when it stays inside the library: relative, without "..", and
// no link on the way that leads out.
std::optional<fs::path> FolderInLibrary(const fs::path& library, const fs::path& folder) {
  if (folder.is_absolute()) return std::nullopt;
  for (const fs::path& part : folder)
    if (part == "..") return std::nullopt;
  std::error_code error;
  const fs::path root = fs::weakly_canonical(library, error);
  if (error) return std::nullopt;
  const fs::path inside = fs::weakly_canonical(library / folder, error).lexically_relative(root);
  if (error || inside.empty() || *inside.begin() == "..") return std::nullopt;
  return library / folder;
}

constexpr std::string_view kStagingPrefix = ".mirq-import-";

// Staging folders of imports that were killed before they could remove theirs: their process
// is gone.
void RemoveStaleStaging(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (!name.starts_with(kStagingPrefix)) continue;
    const std::string_view digits = std::string_view(name).substr(kStagingPrefix.size());
    pid_t pid = 0;
    const auto [last, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (failed != std::errc() || last != digits.data() + digits.size() || pid <= 0) continue;
    std::error_code ignored;
    if (::kill(pid, 0) != 0 && errno == ESRCH) fs::remove_all(it->path(), ignored);
  }
}

// Moves the written file to NAME.ZRO, or, that name being taken, to the first free NAME(n).ZRO:
// the file there may be another model's. Each name is taken with link(), which never replaces.
std::optional<fs::path> PlaceObjectFile(const fs::path& written, const fs::path& folder, const std::string& name,
                                        bool replace) {
  std::error_code error;
  if (replace) {
    fs::rename(written, folder / (name + ".ZRO"), error);
    return error ? std::nullopt : std::optional(folder / (name + ".ZRO"));
  }
  for (int n = 0; n < 10000; ++n) {
    const fs::path candidate = folder / (name + (n ? "(" + std::to_string(n) + ")" : "") + ".ZRO");
    if (::link(written.c_str(), candidate.c_str()) == 0) {
      fs::remove(written, error);
      return candidate;
    }
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

int Import(const Options& o, const CommonOptions& common) {
  const std::string name = ObjectName(o);
  std::error_code error;
  if (!fs::is_regular_file(o.model, error)) return Fail("cannot read " + o.model + ": no such file");
  std::string folder = o.folder;
  std::replace(folder.begin(), folder.end(), '\\', '/');
  const std::optional<fs::path> inLibrary = FolderInLibrary(LibraryFolder(common.library), folder);
  if (!inLibrary) return Fail("folder " + o.folder + " is not in the library");
  const fs::path target = *inLibrary;
  // A folder that is not there yet is made, and looked at again: only links could lead out.
  // A failed import takes away what it made.
  std::vector<fs::path> made;
  for (fs::path missing = target; !fs::exists(fs::symlink_status(missing, error)); missing = missing.parent_path())
    made.push_back(missing);
  const auto unmake = [&made] {
    std::error_code ignored;
    for (const fs::path& level : made) fs::remove(level, ignored);  // deepest first, each only when empty
  };
  if (!made.empty() && (!fs::create_directories(target, error) || !FolderInLibrary(LibraryFolder(common.library), folder))) {
    unmake();
    return Fail("cannot make folder " + o.folder + " in the library" + (error ? ": " + error.message() : ""));
  }
  if (!fs::is_directory(target, error)) return Fail(o.folder + " in the library is not a folder");
  RemoveStaleStaging(target);
  // The engine names its file after the model: it writes into a folder of its own, and the
  // file moves to its name only when complete.
  const std::string staging = std::string(kStagingPrefix) + std::to_string(::getpid());
  fs::create_directory(target / staging, error);
  if (error) return Fail("cannot write into " + target.string() + ": " + error.message());
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 64);
  engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);  // without a device the file has no preview
  const long result = engine->LoadFBX(Widen(fs::absolute(o.model, error).string()).c_str(),
                                      Widen(folder + "/" + staging).c_str());
  const fs::path written = target / staging / (fs::path(o.model).stem().string() + ".ZRO");
  std::optional<fs::path> destination;
  const bool converted = result == S_OK && fs::is_regular_file(written, error);
  if (converted) destination = PlaceObjectFile(written, target, name, o.replace);
  fs::remove_all(target / staging, error);
  if (!destination) unmake();
  if (result != S_OK) {
    const std::string said = common.messages->TakeJoined();
    return Fail(said.empty() ? "cannot read " + o.model + " as a model" : "cannot import " + o.model + ": " + said);
  }
  if (!converted) return Fail(o.model + " holds no mesh that can be imported");
  if (!destination) return Fail("cannot name the object file in " + o.folder + ": " + std::strerror(errno));
  std::printf("%s: %s\n", destination->string().c_str(), Describe(Summarise(*destination)).c_str());
  return 0;
}

}  // namespace

CommandRun DeclareImport(CLI::App& command) {
  auto o = std::make_shared<Options>();
  command.add_option("MODEL", o->model, "a model file: FBX, glTF, OBJ, COLLADA or any other Assimp reads")
      ->required()
      ->type_name("");
  command.add_option("--folder", o->folder, "the library folder the object file goes into (default: object)")
      ->type_name("FOLDER");
  command.add_option("--name", o->name, "the object file's name (default: the model's)")->type_name("NAME");
  command.add_flag("--replace", o->replace,
                   "replace an object file of that name; without it, the new file takes the next free NAME(n).ZRO");
  return [o](const CommonOptions& common) { return Import(*o, common); };
}

}  // namespace mirq_tool
