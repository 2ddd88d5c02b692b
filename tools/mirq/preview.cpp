#include <mirq/mirq.h>

#include <cstdio>
#include <memory>

#include "arguments.h"
#include "command.h"

namespace mirq_tool {

int RunPreview(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  if (!ApplyLibraryOption(args)) return 1;
  std::string out;
  bool missing = false;
  if (!TakeOption(args, "-o", out, missing) || missing) return Fail("preview needs -o OUT");
  if (args.size() != 1) return Fail("preview takes one library file");

  void* picture = nullptr;
  int length = 0;
  if (getMirq()->LoadPicture(InputPath(args[0]).c_str(), &picture, length) != S_OK)
    return Fail(args[0] + ": not a library file with a preview");
  std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(picture));
  if (length == 0) return Fail(args[0] + ": the file stores no preview");

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(out.c_str(), "wb"), std::fclose);
  if (!file || std::fwrite(owned.get(), 1, static_cast<size_t>(length), file.get()) != static_cast<size_t>(length))
    return Fail("cannot write " + out);
  return 0;
}

}  // namespace mirq_tool
