// Object files of the built-in shapes.
#include <mirq/mirq.h>

#include <cstring>

#include "arguments.h"
#include "command.h"

namespace mirq_tool {
namespace {

struct Shape {
  const char* name;
  int columns, rows;  // fine enough for peels, ripples and round silhouettes
  float size[3];
};

constexpr Shape kShapes[] = {
    {"plane", 32, 24, {4, 3, 0}},
    {"box", 8, 8, {2, 2, 2}},
    {"sphere", 32, 16, {2, 2, 2}},
};

}  // namespace

int RunMakeObject(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  if (!ApplyLibraryOption(args)) return 1;
  std::string out, value, texture;
  bool missing = false;
  if (!TakeOption(args, "-o", out, missing) || missing) return Fail("make-object needs -o OUT");
  if (args.empty()) return Fail("make-object needs a shape: plane, box or sphere");
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes)
    if (args[0] == candidate.name) shape = &candidate;
  if (!shape) return Fail("unknown shape '" + args[0] + "' (plane, box or sphere)");
  int columns = shape->columns, rows = shape->rows;
  if (TakeOption(args, "--grid", value, missing) && (missing || !ParseSize(value, 256, columns, rows)))
    return Fail("--grid takes WxH, each 1..256");
  std::vector<float> size(shape->size, shape->size + 3);
  if (TakeOption(args, "--size", value, missing) && (missing || !ParseSizes(value, 3, size)))
    return Fail("--size takes X[xY[xZ]], each above 0");
  if (TakeOption(args, "--texture", texture, missing) && missing) return Fail("--texture needs a picture");
  if (args.size() != 1) return Fail("make-object takes one shape");
  // The preview needs a device; without one the file is written without it.
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 64);
  engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
  if (engine->MakeObjectFile(Widen(shape->name).c_str(), columns, rows, size[0], size[1], size[2],
                             texture.empty() ? nullptr : Widen(texture).c_str(), OutputPath(out).c_str()) != S_OK)
    return Fail("cannot make " + out + " (a " + args[0] + " needs a grid of at least " +
                (std::strcmp(shape->name, "sphere") == 0 ? "3x2" : "1x1") + ")");
  return 0;
}

}  // namespace mirq_tool
