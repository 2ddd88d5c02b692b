// Every quoted include under src/ names a folder of a lower layer (or its own folder), the
// tools and the integrations use the installed headers only, and the examples those and the
// tool's video wrapper.
// A failure names the file and line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders of src/ by layer: a folder may include its own files and any folder of a lower layer.
// Folders of one layer know nothing of each other.
struct Layer {
  const char* folder;
  int rank;
};
constexpr Layer kLayers[] = {
    {"platform", 0},  // the operating system: files, paths, text, messages, the GL window
    {"gfx", 1},       // the GL device and what lives on it
    {"io", 1},        // bounded binary reading and writing, records that know no scene
    {"anim", 2},      // keyframe tracks
    {"text", 2},      // extruded text meshes from the installed fonts
    {"fx", 3},        // shape and filter effects: records, tracks, shader values, CPU copies
    {"scene", 4},     // effects, nodes, materials, lights, camera, caches
    {"render", 5},    // drawing frames and previews
    {"files", 6},     // effect and object files, which carry rendered previews
    {"library", 6},   // the application folder's default file list
    {"engine", 7},    // CMirqCore: start-up, the effect list
    {"import", 7},    // model files to object files, previews drawn through the engine
    {"api", 8},       // the exported classes, forwarding to everything below
};
// The installed headers: usable from every layer.
constexpr const char* kPublicFolder = "mirq";

std::optional<int> RankOf(const std::string& folder) {
  for (const Layer& layer : kLayers)
    if (folder == layer.folder) return layer.rank;
  return std::nullopt;
}

// Why a file in `from` may not include `target` (a quoted include path), or nothing.
std::optional<std::string> SourceViolation(const std::string& from, const std::string& target) {
  const size_t slash = target.find('/');
  if (slash == std::string::npos) return "names no folder";
  const std::string folder = target.substr(0, slash);
  if (folder == kPublicFolder || folder == from) return std::nullopt;
  const std::optional<int> to = RankOf(folder);
  if (!to) return "names " + folder + "/, which is in no layer";
  const std::optional<int> own = RankOf(from);
  if (!own) return from + "/ is in no layer";
  if (*to >= *own) return from + "/ may not use " + folder + "/";
  return std::nullopt;
}

struct Include {
  fs::path file;
  int line;
  std::string target;
};

std::vector<Include> QuotedIncludes(const fs::path& file) {
  static const std::regex quoted(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  std::smatch match;
  for (int line = 1; std::getline(in, text); ++line)
    if (std::regex_search(text, match, quoted)) found.push_back({file, line, match[1]});
  return found;
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".cpp" || ext == ".h";
}

std::string Where(const Include& include, const fs::path& root) {
  return fs::relative(include.file, root).string() + ":" + std::to_string(include.line) + ": \"" + include.target +
         "\" ";
}

const fs::path kRoot = MIRQ_SOURCE_DIR;

TEST(Layers, TheRuleAllowsOnlyLowerLayersAndTheirOwnFolder) {
  struct Case {
    const char* from;
    const char* target;
    bool allowed;
  };
  const Case cases[] = {
      {"scene", "io/binary_file.h", true},
      {"scene", "scene/effect_core.h", true},
      {"gfx", "mirq/MirqTypes.h", true},
      {"api", "engine/mirq_core.h", true},
      {"io", "scene/effect_core.h", false},
      {"scene", "render/render_context.h", false},
      {"scene", "engine/mirq_core.h", false},
      {"gfx", "io/binary_file.h", false},  // one layer, no knowledge of each other
      {"files", "library/default_file_list.h", false},
      {"render", "effect_core.h", false},
      {"scene", "nowhere/thing.h", false},
      {"scene", "text/text_mesh_builder.h", true},
      {"text", "anim/frame_core.h", false},
      {"scene", "fx/base_fx_core.h", true},
      {"fx", "scene/object_core.h", false},
      {"nowhere", "io/binary_file.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!SourceViolation(c.from, c.target).has_value(), c.allowed) << c.from << " includes " << c.target;
}

TEST(Layers, EverySourceIncludesOnlyWhatItsLayerMayUse) {
  const fs::path src = kRoot / "src";
  ASSERT_TRUE(fs::is_directory(src));
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string folder = fs::relative(entry.path(), src).begin()->string();
    for (const Include& include : QuotedIncludes(entry.path()))
      if (const auto why = SourceViolation(folder, include.target)) faults.push_back(Where(include, kRoot) + *why);
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// A tool's quoted includes are its own files; the engine it reaches through <mirq/...>.
TEST(Layers, ToolsIncludeOnlyTheirOwnFiles) {
  const fs::path tools = kRoot / "tools";
  std::vector<std::string> faults;
  for (const auto& tool : fs::directory_iterator(tools)) {
    if (!tool.is_directory()) continue;
    for (const auto& entry : fs::recursive_directory_iterator(tool.path())) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      for (const Include& include : QuotedIncludes(entry.path()))
        if (!fs::exists(tool.path() / include.target) && !fs::exists(entry.path().parent_path() / include.target))
          faults.push_back(Where(include, kRoot) + "is not a file of the tool");
    }
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// Integrations are hosts too: their quoted includes are files of their own folder, the engine
// they reach through <mirq/...> and never its private headers.
TEST(Layers, IntegrationsIncludeOnlyTheirOwnFiles) {
  std::vector<std::string> faults;
  for (const auto& integration : fs::directory_iterator(kRoot / "integrations")) {
    if (!integration.is_directory()) continue;
    for (const auto& entry : fs::recursive_directory_iterator(integration.path())) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      for (const Include& include : QuotedIncludes(entry.path()))
        if (!fs::exists(integration.path() / include.target) &&
            !fs::exists(entry.path().parent_path() / include.target))
          faults.push_back(Where(include, kRoot) + "is not a file of the integration");
    }
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

// Examples are hosts: the engine through <mirq/...>, video through the tool's wrapper.
TEST(Layers, ExamplesIncludeOnlyTheToolsVideoWrapper) {
  const fs::path examples = kRoot / "examples", video = kRoot / "tools" / "mirq";
  std::vector<std::string> faults;
  for (const auto& entry : fs::recursive_directory_iterator(examples)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    for (const Include& include : QuotedIncludes(entry.path()))
      if (!include.target.starts_with("video/") || !fs::exists(video / include.target))
        faults.push_back(Where(include, kRoot) + "is not the tool's video wrapper");
  }
  EXPECT_THAT(faults, ::testing::IsEmpty());
}

}  // namespace
