// Object files of the built-in shapes.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <filesystem>
#include <memory>

#include "arguments.h"
#include "command.h"
#include "engine_messages.h"
#include "library_folder.h"
#include "output/output_file.h"

namespace mirq_tool {
namespace {

struct Shape {
  const char* name;
  int columns, rows;  // fine enough for peels, ripples and round silhouettes
  int minColumns, minRows;
  float size[3];
};

constexpr Shape kShapes[] = {
    {"plane", 32, 24, 1, 1, {4, 3, 0}},
    {"box", 8, 8, 1, 1, {2, 2, 2}},
    {"sphere", 32, 16, 3, 2, {2, 2, 2}},
};

struct Options {
  std::string shape, grid, size, texture, out;
};

int MakeObject(const Options& o, const CommonOptions& common) {
  if (o.out == "-") throw UsageError("an object file cannot go to standard output");
  const Shape* shape = nullptr;
  for (const Shape& candidate : kShapes)
    if (o.shape == candidate.name) shape = &candidate;
  int columns = shape->columns, rows = shape->rows;
  if (!o.grid.empty()) ParseSize(o.grid, 256, columns, rows);
  if (columns < shape->minColumns || rows < shape->minRows)
    throw UsageError("--grid: a " + o.shape + " needs at least " + std::to_string(shape->minColumns) + "x" +
                     std::to_string(shape->minRows));
  std::vector<float> size(shape->size, shape->size + 3);
  if (!o.size.empty()) ParseSizes(o.size, 3, size);
  // The preview needs a device; without one the file is written without it.
  CMirqInf* engine = getMirq();
  engine->SetPixel(64, 64);
  engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH);
  if (!o.texture.empty() && !std::filesystem::is_regular_file(FindFile(o.texture, common.library)))
    Warn(common, "the picture " + o.texture + " is not in the library; the object shows without it");
  std::string error;
  const std::unique_ptr<OutputFile> file = OutputFile::Open(o.out, error, Writer::kNamedPath);
  if (!file) return Fail(error);
  if (engine->MakeObjectFile(Widen(shape->name).c_str(), columns, rows, size[0], size[1], size[2],
                             o.texture.empty() ? nullptr : Widen(o.texture).c_str(),
                             OutputPath(file->WritingTo()).c_str()) != S_OK) {
    const std::string said = common.messages->TakeJoined();
    return Fail("cannot make " + o.out + (said.empty() ? "" : " (" + said + ")"));
  }
  error = file->Commit();
  return error.empty() ? 0 : Fail(error);
}

}  // namespace

CommandRun DeclareMakeObject(CLI::App& command) {
  auto o = std::make_shared<Options>();
  command.add_option("SHAPE", o->shape, "plane, box or sphere")
      ->required()
      ->check(CLI::IsMember({"plane", "box", "sphere"}))
      ->type_name("");
  command.add_option("-o,--output", o->out, "the object file to write")->required()->type_name("OUT.ZRO");
  command.add_option("--grid", o->grid,
                     "columns x rows of the mesh, each 1..256; a sphere needs at least 3x2 "
                     "(default: plane 32x24, box 8x8, sphere 32x16)")
      ->check(Dimensions(256))
      ->type_name("WxH");
  command.add_option("--size", o->size,
                     "width, height and depth, each above 0; a missing one repeats the last "
                     "(default: plane 4x3, box and sphere 2x2x2)")
      ->check(Lengths(3))
      ->type_name("X[xY[xZ]]");
  command.add_option("--texture", o->texture, "a picture for the object's material, as a library path")
      ->type_name("PICTURE");
  return [o](const CommonOptions& common) { return MakeObject(*o, common); };
}

}  // namespace mirq_tool
