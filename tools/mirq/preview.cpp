#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>

#include "arguments.h"
#include "command.h"

namespace mirq_tool {
namespace {

struct Options {
  std::string file, out;
};

int WritePreview(const Options& o) {
  void* picture = nullptr;
  int length = 0;
  if (getMirq()->LoadPicture(InputPath(o.file).c_str(), &picture, length) != S_OK)
    return Fail(o.file + ": not a library file with a preview");
  std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(picture));
  if (length == 0) return Fail(o.file + ": the file stores no preview");

  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(o.out.c_str(), "wb"), std::fclose);
  if (!file || std::fwrite(owned.get(), 1, static_cast<size_t>(length), file.get()) != static_cast<size_t>(length))
    return Fail("cannot write " + o.out);
  return 0;
}

}  // namespace

CommandRun DeclarePreview(CLI::App& command) {
  auto o = std::make_shared<Options>();
  command.add_option("FILE", o->file, "a library file, from the current folder or as a library path")->required();
  command.add_option("-o,--output", o->out, "the picture to write")->required()->type_name("OUT");
  return [o](const CommonOptions&) { return WritePreview(*o); };
}

}  // namespace mirq_tool
