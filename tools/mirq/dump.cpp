#include <algorithm>
#include <cstdio>

#include "command.h"
#include "files/file_dump.h"

namespace mirq_tool {

int RunDump(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  auto json = std::find(args.begin(), args.end(), "--json");
  const bool asJson = json != args.end();
  if (asJson) args.erase(json);
  if (args.size() != 1) return Fail("dump takes one library file");

  Node document;
  const std::string error = DumpFile(args[0], document);
  // Half a document is no JSON: on failure JSON prints nothing, text prints what was read.
  if (!asJson || error.empty()) std::fputs((asJson ? PrintJson(document) : PrintText(document)).c_str(), stdout);
  return error.empty() ? 0 : Fail(error);
}

}  // namespace mirq_tool
