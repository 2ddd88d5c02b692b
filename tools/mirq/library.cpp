#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "command.h"
#include "files/catalogue.h"
#include "library_folder.h"

namespace mirq_tool {

int RunLibrary(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  auto json = std::find(args.begin(), args.end(), "--json");
  const bool asJson = json != args.end();
  if (asJson) args.erase(json);
  std::string folder;
  bool missing = false;
  const bool option = TakeOption(args, "--library", folder, missing);
  if (missing) return Fail("--library needs a folder");
  if (args.size() > 1 || (option && !args.empty())) return Fail("library takes one folder");
  if (!args.empty()) folder = args[0];

  Node catalogue;
  const std::string error = ScanLibrary(folder.empty() ? DefaultLibraryFolder() : std::filesystem::path(folder), catalogue);
  if (!error.empty()) return Fail(error);
  std::fputs((asJson ? PrintJson(catalogue) : PrintCatalogue(catalogue)).c_str(), stdout);
  return 0;
}

}  // namespace mirq_tool
