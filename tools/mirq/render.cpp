// Frames of an effect file: one PNG, numbered PNGs, or an animated GIF.
#include <mirq/mirq.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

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

struct RenderOptions {
  std::string effect, out;
  int view = 0, width = 320, height = 240, progress = 50, frames = 12;
  bool progressGiven = false, framesGiven = false;
};

std::string ReadOptions(std::vector<std::string>& args, RenderOptions& o) {
  std::string value;
  bool missing = false;
  if (!TakeOption(args, "-o", o.out, missing) || missing) return "render needs -o OUT";
  if (TakeOption(args, "--view", value, missing) && (missing || !ParseInt(value, 0, 3, o.view)))
    return "--view takes 0, 1, 2 or 3";
  if (TakeOption(args, "--size", value, missing) && (missing || !ParseSize(value, 4096, o.width, o.height)))
    return "--size takes WxH, each 1..4096";
  o.progressGiven = TakeOption(args, "--progress", value, missing);
  if (o.progressGiven && (missing || !ParseInt(value, 0, 100, o.progress))) return "--progress takes 0..100";
  o.framesGiven = TakeOption(args, "--frames", value, missing);
  if (o.framesGiven && (missing || !ParseInt(value, 1, 1000, o.frames))) return "--frames takes 1..1000";
  if (args.size() != 1) return "render takes one effect file";
  o.effect = args[0];
  const Output kind = OutputKind(o.out);
  if (kind == Output::kPicture && o.framesGiven) return "--frames needs OUT as a pattern like frame_%03d.png or a .gif";
  if (kind != Output::kPicture && o.progressGiven) return "--progress writes one picture: OUT must be a .png";
  if (kind == Output::kNumbered && !ValidPattern(o.out)) return "OUT pattern needs one %d conversion";
  return {};
}

}  // namespace

int RunRender(const std::vector<std::string>& arguments) {
  std::vector<std::string> args = arguments;
  if (!ApplyLibraryOption(args)) return 1;
  RenderOptions o;
  if (const std::string error = ReadOptions(args, o); !error.empty()) return Fail(error);

  CMirqInf* engine = getMirq();
  engine->SetPixel(static_cast<unsigned>(o.width), static_cast<unsigned>(o.height));
  if (engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) return Fail("no OpenGL device to render with");
  if (engine->LoadEffect(InputPath(o.effect).c_str()) != S_OK) return Fail(o.effect + ": cannot load the effect");
  engine->SetRenderEffect(engine->GetEffectNums() - 1);

  const Output kind = OutputKind(o.out);
  const int count = kind == Output::kPicture ? 1 : o.frames;
  const bool bar = isatty(STDERR_FILENO) && count > 1;
  std::vector<Picture> frames;
  for (int k = 0; k < count; ++k) {
    const int progress = kind == Output::kPicture ? o.progress : count == 1 ? 0 : (k * 100 + (count - 1) / 2) / (count - 1);
    Picture frame{o.width, o.height, std::vector<uint8_t>(static_cast<size_t>(o.width) * static_cast<size_t>(o.height) * 4)};
    if (engine->Render(o.view, progress, 0) != S_OK ||
        engine->ReadFrame(frame.rgba.data(), static_cast<unsigned>(o.width) * 4) != S_OK)
      return Fail(o.effect + ": cannot render frame " + std::to_string(k));
    if (kind == Output::kAnimation) frames.push_back(std::move(frame));
    else if (const std::string name = kind == Output::kNumbered ? FrameName(o.out, k) : o.out; !WritePng(name, frame))
      return Fail("cannot write " + name);
    if (bar) ShowProgress(k + 1, count);
  }
  if (kind == Output::kAnimation && !WriteGif(o.out, frames, 8)) return Fail("cannot write " + o.out);
  return 0;
}

}  // namespace mirq_tool
