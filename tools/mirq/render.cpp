// Frames of an effect file: one PNG, numbered PNGs, or an animated GIF.
#include <mirq/mirq.h>
#include <unistd.h>

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <memory>

#include "arguments.h"
#include "command.h"
#include "image_output.h"

namespace mirq_tool {
namespace {

enum class Output { kPicture, kNumbered, kAnimation };

Output OutputKind(const std::string& out) {
  if (out.size() >= 4 && out.compare(out.size() - 4, 4, ".gif") == 0) return Output::kAnimation;
  return out.find('%') == std::string::npos ? Output::kPicture : Output::kNumbered;
}

// The name of frame k from a printf pattern with one integer conversion.
std::string FrameName(const std::string& pattern, int k) {
  std::vector<char> name(pattern.size() + 32);
  std::snprintf(name.data(), name.size(), pattern.c_str(), k);
  return name.data();
}

// The pattern holds exactly one integer conversion, so formatting it reads only k.
bool ValidPattern(const std::string& pattern) {
  size_t conversions = 0;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') continue;
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
    if (j == pattern.size() || pattern[j] != 'd') return false;
    ++conversions;
    i = j;
  }
  return conversions == 1;
}

void ShowProgress(int done, int total) {
  constexpr int kWidth = 30;
  const int filled = done * kWidth / total;
  std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
               std::string(static_cast<size_t>(kWidth - filled), ' ').c_str(), done, total);
  if (done == total) std::fputc('\n', stderr);
}

struct Options {
  std::string effect, out, size = "320x240";
  int view = 0, progress = 50, frames = 12;
  CLI::Option *progressOption = nullptr, *framesOption = nullptr;
};

void CheckFits(const Options& o) {
  const Output kind = OutputKind(o.out);
  if (kind == Output::kPicture && o.framesOption->count())
    throw UsageError("--frames needs OUT as a pattern like frame_%03d.png or a .gif");
  if (kind != Output::kPicture && o.progressOption->count())
    throw UsageError("--progress writes one picture: OUT must be a .png");
  if (kind == Output::kNumbered && !ValidPattern(o.out)) throw UsageError("OUT pattern needs one %d conversion");
}

int Render(const Options& o) {
  CheckFits(o);
  int width = 0, height = 0;
  ParseSize(o.size, 4096, width, height);
  CMirqInf* engine = getMirq();
  engine->SetPixel(static_cast<unsigned>(width), static_cast<unsigned>(height));
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) return Fail("no OpenGL device to render with");
  if (engine->LoadEffect(InputPath(o.effect).c_str()) != S_OK) return Fail(o.effect + ": cannot load the effect");
  engine->SetRenderEffect(engine->GetEffectNums() - 1);

  const Output kind = OutputKind(o.out);
  const int count = kind == Output::kPicture ? 1 : o.frames;
  const bool bar = isatty(STDERR_FILENO) && count > 1;
  std::vector<Picture> frames;
  for (int k = 0; k < count; ++k) {
    const int progress = kind == Output::kPicture ? o.progress : count == 1 ? 0 : (k * 100 + (count - 1) / 2) / (count - 1);
    Picture frame{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
    if (engine->Render(o.view, progress, 0) != S_OK ||
        engine->ReadFrame(frame.rgba.data(), static_cast<unsigned>(width) * 4) != S_OK)
      return Fail(o.effect + ": cannot render frame " + std::to_string(k));
    if (kind == Output::kAnimation) frames.push_back(std::move(frame));
    else if (const std::string name = kind == Output::kNumbered ? FrameName(o.out, k) : o.out; !WritePng(name, frame))
      return Fail("cannot write " + name);
    if (bar) ShowProgress(k + 1, count);
  }
  if (kind == Output::kAnimation && !WriteGif(o.out, frames, 8)) return Fail("cannot write " + o.out);
  return 0;
}

}  // namespace

CommandRun DeclareRender(CLI::App& command) {
  auto o = std::make_shared<Options>();
  command.add_option("EFFECT", o->effect, "an effect file, from the current folder or as a library path")
      ->required()
      ->type_name("");
  command.add_option("-o,--output", o->out, "the picture or pictures to write (see OUT below)")
      ->required()
      ->type_name("OUT");
  command.add_option("--view", o->view, "the view to render: 0..3 (see VIEWS below)")
      ->check(WholeNumber(0, 3))
      ->capture_default_str();
  command.add_option("--size", o->size, "the frame's width and height in pixels, each 1..4096")
      ->check(Dimensions(4096))
      ->type_name("WxH")
      ->capture_default_str();
  o->progressOption = command.add_option("--progress", o->progress, "the one moment to render, in percent: 0..100")
                          ->check(WholeNumber(0, 100))
                          ->type_name("P")
                          ->capture_default_str();
  o->framesOption = command.add_option("--frames", o->frames, "frames spread evenly over 0..100 %: 1..1000")
                        ->check(WholeNumber(1, 1000))
                        ->type_name("N")
                        ->capture_default_str();
  o->progressOption->excludes(o->framesOption);
  command.footer(
      "VIEWS:\n"
      "  0  the effect's own camera\n"
      "  1  the editor's perspective view\n"
      "  2  side view\n"
      "  3  top view\n"
      "OUT:\n"
      "  NAME.png        one picture, at --progress\n"
      "  NAME_%03d.png   numbered PNGs, one per frame (printf pattern with one %d)\n"
      "  NAME.gif        an animated GIF of --frames frames");
  return [o](const CommonOptions&) { return Render(*o); };
}

}  // namespace mirq_tool
