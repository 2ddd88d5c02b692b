#include "command.h"
#include "library_folder.h"

#include <mirq/mirq.h>

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cstdio>
#include <filesystem>

namespace mirq_tool {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"preview", "write the preview picture stored in a library file", "FILE -o OUT", RunPreview},
      {"session", "create an effect through the API and print what the engine holds", "", RunSession},
      {"dump", "show every field of a library file", "FILE [--json]", RunDump},
      {"library", "list the files of a library folder by category", "[DIR] [--library DIR] [--json]", RunLibrary},
      {"make-object", "write an object file of a built-in shape",
       "plane|box|sphere [--grid WxH] [--size X[xY[xZ]]] [--texture PICTURE] -o OUT.ZRO", RunMakeObject},
      {"render", "render an effect file to a PNG, numbered PNGs or an animated GIF",
       "EFFECT.MIRQ [--view 0..3] [--size WxH] [--progress P | --frames N] -o OUT.png|OUT_%03d.png|OUT.gif",
       RunRender},
      {"make-library", "write the default library into a folder", "DIR", RunMakeLibrary},
  };
  return commands;
}

int Fail(const std::string& reason) {
  std::fprintf(stderr, "mirq: %s\n", reason.c_str());
  return 1;
}

bool TakeOption(std::vector<std::string>& args, const std::string& name, std::string& value, bool& missingValue) {
  auto found = std::find(args.begin(), args.end(), name);
  if (found == args.end()) return false;
  missingValue = found + 1 == args.end();
  if (!missingValue) value = *(found + 1);
  args.erase(found, missingValue ? found + 1 : found + 2);
  return true;
}

bool ApplyLibraryOption(std::vector<std::string>& args) {
  std::string folder;
  bool missing = false;
  if (!TakeOption(args, "--library", folder, missing)) folder = DefaultLibraryFolder().string();
  if (missing) {
    Fail("--library needs a folder");
    return false;
  }
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  if (error || MirqSetApplicationFolder(Widen(absolute.string()).c_str()) != S_OK) {
    Fail("cannot use library folder " + folder);
    return false;
  }
  return true;
}

std::wstring Widen(const std::string& utf8) {
  std::wstring out;
  std::mbstate_t state{};
  const char* cursor = utf8.c_str();
  size_t length = std::mbsrtowcs(nullptr, &cursor, 0, &state);
  if (length == static_cast<size_t>(-1)) return std::wstring(utf8.begin(), utf8.end());
  out.resize(length);
  cursor = utf8.c_str();
  std::mbsrtowcs(out.data(), &cursor, length, &state);
  return out;
}

std::string Narrow(const std::wstring& wide) {
  std::string out;
  std::mbstate_t state{};
  for (wchar_t c : wide) {
    char buffer[MB_LEN_MAX];
    size_t n = std::wcrtomb(buffer, c, &state);
    if (n == static_cast<size_t>(-1)) out += '?';
    else out.append(buffer, n);
  }
  return out;
}

}  // namespace mirq_tool
