#include "completion.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>

#include "library_folder.h"

namespace mirq_tool {
namespace {

// A library folder holds a few hundred entries; a folder named by mistake is not listed whole.
constexpr int kMostEntriesListed = 5000;

bool StartsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

void AddOptions(const CLI::App& app, std::set<std::string>& names) {
  for (const CLI::Option* option : app.get_options()) {
    for (const std::string& name : option->get_lnames()) names.insert("--" + name);
    for (const std::string& name : option->get_snames()) names.insert("-" + name);
  }
}

// Whether the option takes a value, which then comes from the shell's own file completion.
bool TakesValue(const CLI::App& app, const std::string& word) {
  for (const CLI::Option* option : app.get_options())
    if (option->check_name(word) && option->get_type_size() != 0) return true;
  return false;
}

// Library paths below the library that start with the partial one.
std::set<std::string> LibraryPaths(const std::string& library, std::string partial) {
  std::replace(partial.begin(), partial.end(), '\\', '/');
  const size_t slash = partial.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : partial.substr(0, slash + 1);
  const std::string start = partial.substr(folder.size());
  std::set<std::string> paths;
  std::error_code error;
  int entries = 0;
  for (auto it = std::filesystem::directory_iterator(LibraryFolder(library) / folder, error);
       !error && it != std::filesystem::directory_iterator() && ++entries < kMostEntriesListed; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !StartsWith(name, start)) continue;
    paths.insert(folder + name + (it->is_directory(error) ? "/" : ""));
  }
  return paths;
}

}  // namespace

int PrintCompletions(const CLI::App& program, std::vector<std::string> words) {
  if (!words.empty() && words.front() == "--") words.erase(words.begin());
  const std::string partial = words.empty() ? "" : words.back();
  if (!words.empty()) words.pop_back();
  std::string library;
  const CLI::App* command = nullptr;
  std::string previous;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--library" && i + 1 < words.size()) library = words[i + 1];
    if (!command && !words[i].empty() && words[i][0] != '-' && previous != "--library")
      for (const CLI::App* sub : program.get_subcommands([](const CLI::App*) { return true; }))
        if (sub->get_name() == words[i]) command = sub;
    previous = words[i];
  }
  std::set<std::string> candidates;
  if (previous == "--library" || (command && TakesValue(*command, previous))) {
    // A folder or an output file: the shell completes those itself.
  } else if (StartsWith(partial, "-")) {
    AddOptions(program, candidates);
    if (command) AddOptions(*command, candidates);
  } else if (!command) {
    for (const CLI::App* sub : program.get_subcommands([](const CLI::App*) { return true; }))
      candidates.insert(sub->get_name());
  } else {
    candidates = LibraryPaths(library, partial);
  }
  std::string typed = partial;  // a library path may be typed with '\\'
  std::replace(typed.begin(), typed.end(), '\\', '/');
  for (const std::string& candidate : candidates)
    if (StartsWith(candidate, typed)) std::printf("%s\n", candidate.c_str());
  return 0;
}

}  // namespace mirq_tool
