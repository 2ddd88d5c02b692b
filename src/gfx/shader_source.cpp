#include "gfx/shader_source.h"

#include <array>
#include <sstream>
#include <utility>

namespace mirq::gfx {
namespace {

constexpr std::string_view kMarker = "//@";

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

template <typename Enum, size_t N>
bool ParseChoice(const std::string& value, const std::array<std::pair<std::string_view, Enum>, N>& choices,
                 std::optional<Enum>* out) {
  for (const auto& [word, e] : choices)
    if (value == word) {
      *out = e;
      return true;
    }
  return false;
}

bool ParseSwitch(const std::string& value, std::optional<bool>* out) {
  if (value != "on" && value != "off") return false;
  *out = value == "on";
  return true;
}

constexpr std::array<std::pair<std::string_view, BlendMode>, 3> kBlends = {
    {{"none", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"add", BlendMode::Additive}}};
constexpr std::array<std::pair<std::string_view, CullMode>, 3> kCulls = {
    {{"ccw", CullMode::CounterClockwise}, {"cw", CullMode::Clockwise}, {"none", CullMode::None}}};
constexpr std::array<std::pair<std::string_view, FillMode>, 2> kFills = {
    {{"solid", FillMode::Solid}, {"wireframe", FillMode::Wireframe}}};
constexpr std::array<std::pair<std::string_view, DepthFunc>, 7> kDepthFuncs = {
    {{"less", DepthFunc::Less},
     {"lessequal", DepthFunc::LessEqual},
     {"equal", DepthFunc::Equal},
     {"greater", DepthFunc::Greater},
     {"greaterequal", DepthFunc::GreaterEqual},
     {"always", DepthFunc::Always},
     {"never", DepthFunc::Never}}};

// key=value settings of a //@pass line; an empty result means it parsed.
std::string ParsePassSetting(const std::string& setting, PassDecl* pass) {
  const size_t eq = setting.find('=');
  if (eq == std::string::npos) return "expected key=value, got '" + setting + "'";
  const std::string key = setting.substr(0, eq), value = setting.substr(eq + 1);
  PassStates& s = pass->states;
  bool ok = false;
  if (key == "vertex") {
    pass->vertexEntry = value;
    ok = !value.empty();
  } else if (key == "pixel") {
    pass->pixelEntry = value;
    ok = !value.empty();
  } else if (key == "blend") {
    ok = ParseChoice(value, kBlends, &s.blend);
  } else if (key == "cull") {
    ok = ParseChoice(value, kCulls, &s.cull);
  } else if (key == "fill") {
    ok = ParseChoice(value, kFills, &s.fill);
  } else if (key == "depthfunc") {
    ok = ParseChoice(value, kDepthFuncs, &s.depthFunc);
  } else if (key == "depthtest") {
    ok = ParseSwitch(value, &s.depthTest);
  } else if (key == "depthwrite") {
    ok = ParseSwitch(value, &s.depthWrite);
  } else {
    return "unknown pass setting '" + key + "'";
  }
  return ok ? "" : "bad value '" + value + "' for " + key;
}

}  // namespace

RenderState PassStates::AppliedTo(RenderState state) const {
  if (blend) state.blend = *blend;
  if (depthTest) state.noDepthTest = !*depthTest;
  if (depthWrite) state.noDepthWrite = !*depthWrite;
  if (depthFunc) state.depthFunc = *depthFunc;
  if (cull) state.cull = *cull;
  if (fill) state.fill = *fill;
  return state;
}

const std::string& ShaderSource::shared(SectionKind kind) const {
  return kind == SectionKind::Vertex ? vertex_ : kind == SectionKind::Pixel ? pixel_ : common_;
}

const ShaderSection* ShaderSource::Find(SectionKind kind, std::string_view name) const {
  for (const ShaderSection& s : sections_)
    if (s.kind == kind && s.name == name) return &s;
  return nullptr;
}

std::optional<ShaderSource> ShaderSource::Parse(std::string_view text, std::string_view fileName,
                                                std::string* error) {
  ShaderSource source;
  source.fileName_ = fileName;
  // Named sections live in a vector that grows, so the one being filled is kept by index.
  std::string* shared = &source.common_;
  size_t section = 0;
  auto current = [&]() -> std::string& { return shared ? *shared : source.sections_[section].text; };
  int lineNumber = 0;
  auto fail = [&](const std::string& what) {
    if (error) *error = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (!line.starts_with(kMarker)) {
      current().append(line);
      current().push_back('\n');
      continue;
    }
    const std::vector<std::string> words = Words(line.substr(kMarker.size()));
    if (words.empty()) return fail("empty marker");
    const std::string& what = words[0];
    if (what == "common" || what == "vertex" || what == "pixel" || what == "fragment") {
      const SectionKind kind = what == "common" ? SectionKind::Common
                               : what == "vertex" ? SectionKind::Vertex
                               : what == "pixel" ? SectionKind::Pixel : SectionKind::Fragment;
      if (words.size() > 2) return fail("one name at most after //@" + what);
      if (words.size() == 1) {
        if (kind == SectionKind::Fragment) return fail("a fragment needs a name");
        shared = kind == SectionKind::Common ? &source.common_
                 : kind == SectionKind::Vertex ? &source.vertex_ : &source.pixel_;
        continue;
      }
      if (kind == SectionKind::Common) return fail("common text has no name");
      if (source.Find(kind, words[1])) return fail("'" + words[1] + "' is defined twice");
      section = source.sections_.size();
      source.sections_.push_back({kind, words[1], {}});
      shared = nullptr;
    } else if (what == "technique") {
      if (words.size() != 2) return fail("//@technique takes one name");
      source.techniques_.push_back({words[1], {}});
    } else if (what == "pass") {
      if (source.techniques_.empty()) return fail("//@pass outside a technique");
      if (words.size() < 2) return fail("//@pass needs a name");
      PassDecl pass{words[1], {}, {}, {}};
      for (size_t i = 2; i < words.size(); ++i)
        if (std::string problem = ParsePassSetting(words[i], &pass); !problem.empty()) return fail(problem);
      if (pass.vertexEntry.empty() || pass.pixelEntry.empty()) return fail("a pass needs vertex= and pixel=");
      source.techniques_.back().passes.push_back(std::move(pass));
    } else {
      return fail("unknown marker //@" + what);
    }
  }
  return source;
}

}  // namespace mirq::gfx
