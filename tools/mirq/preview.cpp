// The preview picture a library file stores, in the format the output name asks for.
#include <mirq/mirq.h>
#include <stb_image.h>

#include <CLI/CLI.hpp>

#include <cstring>
#include <filesystem>
#include <memory>

#include "arguments.h"
#include "command.h"
#include "library_folder.h"
#include "output/frame_writer.h"
#include "output/output_file.h"

namespace mirq_tool {
namespace {

struct Options {
  std::string file, out;
};

// The stored picture's format when it is one the tool writes as is.
std::optional<Format> StoredFormat(const unsigned char* bytes, size_t length) {
  if (length >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0) return Format::kPng;
  if (length >= 6 && std::memcmp(bytes, "GIF8", 4) == 0) return Format::kGif;
  if (length >= 3 && std::memcmp(bytes, "\xFF\xD8\xFF", 3) == 0) return Format::kJpeg;
  return std::nullopt;
}

std::string CopyAsIs(const std::string& out, const unsigned char* bytes, size_t length) {
  std::string error;
  std::unique_ptr<OutputFile> file = OutputFile::Open(out, error);
  if (!file) return error;
  file->Write(bytes, length);
  return file->Commit();
}

std::string Convert(const OutputTarget& target, const Options& o, const unsigned char* bytes, int length) {
  int width = 0, height = 0, channels = 0;
  std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(bytes, length, &width, &height, &channels, 4),
                                                   stbi_image_free);
  if (!pixels) return o.file + ": the stored preview is no picture the tool can read";
  Picture picture{width, height, std::vector<uint8_t>(pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4)};
  const std::unique_ptr<FrameWriter> writer = MakeFrameWriter(target, Timing{0});
  return WriteOnly(*writer, picture);
}

int WritePreview(const Options& o, const CommonOptions& common) {
  OutputTarget target;
  if (const std::string error = ParseOutput(o.out, std::nullopt, target); !error.empty()) throw UsageError(error);
  if (target.kind == Output::kNumbered) throw UsageError("a preview is one picture: OUT takes no %d pattern");
  if (target.kind == Output::kVideo || target.kind == Output::kStream)
    throw UsageError("a preview is one picture: OUT is a .png, .jpg or .gif");
  void* picture = nullptr;
  int length = 0;
  if (getMirq()->LoadPicture(InputPath(o.file).c_str(), &picture, length) != S_OK) {
    std::error_code missing;
    if (!std::filesystem::exists(FindFile(o.file, common.library), missing)) return Fail(NoSuchFile(o.file, common.library));
    return Fail(o.file + ": not a library file with a preview");
  }
  std::unique_ptr<unsigned char[]> owned(static_cast<unsigned char*>(picture));
  if (length == 0) return Fail(o.file + ": the file stores no preview");
  const auto bytes = owned.get();
  const std::string error = StoredFormat(bytes, static_cast<size_t>(length)) == FormatOf(o.out)
                                ? CopyAsIs(o.out, bytes, static_cast<size_t>(length))
                                : Convert(target, o, bytes, length);
  return error.empty() ? 0 : Fail(error);
}

}  // namespace

CommandRun DeclarePreview(CLI::App& command) {
  auto o = std::make_shared<Options>();
  command.add_option("FILE", o->file, "a library file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  command.add_option("-o,--output", o->out, "the picture to write: .png, .jpg, .gif or - (PNG on standard output)")
      ->required()
      ->type_name("OUT");
  command.footer("The stored picture is copied when it already has OUT's format, else converted.");
  return [o](const CommonOptions& common) { return WritePreview(*o, common); };
}

}  // namespace mirq_tool
