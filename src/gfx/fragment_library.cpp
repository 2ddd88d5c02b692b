#include "gfx/fragment_library.h"

#include "platform/messages.h"
#include "platform/text.h"

namespace mirq::gfx {
namespace {

void ReportLinkFailure(const std::string& what) {
  ShowMessage(Utf8ToWide(what).c_str(), L"Fragment linker");
}

}  // namespace

bool FragmentLibrary::AddSource(std::string_view text, std::string_view fileName, std::string* error) {
  std::optional<ShaderSource> parsed = ShaderSource::Parse(text, fileName, error);
  if (!parsed) return false;
  auto source = std::make_unique<ShaderSource>(std::move(*parsed));
  for (const ShaderSection& s : source->sections()) {
    if (s.kind == SectionKind::Fragment && HasFragment(s.name)) {
      if (error) *error = std::string(fileName) + ": fragment '" + s.name + "' is already in the library";
      return false;
    }
  }
  for (const ShaderSection& s : source->sections())
    if (s.kind == SectionKind::Fragment) fragments_.emplace(s.name, FragmentRef{source.get(), &s});
  sources_.push_back(std::move(source));
  return true;
}

Program* FragmentLibrary::Link(std::span<const std::string_view> fragments, std::string_view pixelEntry,
                               std::string_view pixelDefines) {
  // The key is built in a string kept between calls: looking up a linked program allocates
  // nothing, so objects may ask for theirs every frame.
  std::string& key = key_;
  key.clear();
  for (std::string_view f : fragments) key.append(f).push_back(',');
  key.append("|").append(pixelEntry).append("|").append(pixelDefines);
  if (auto it = programs_.find(key); it != programs_.end()) return it->second.get();

  if (fragments.empty()) {
    ReportLinkFailure("No fragments to link.");
    return nullptr;
  }
  std::vector<FragmentRef> chain;
  for (std::string_view name : fragments) {
    auto it = fragments_.find(name);
    if (it == fragments_.end()) {
      ReportLinkFailure("Unknown vertex fragment: " + std::string(name));
      return nullptr;
    }
    chain.push_back(it->second);
  }
  std::optional<std::string> pixel;
  for (const auto& source : sources_)
    if ((pixel = ComposeEntryStage(*source, SectionKind::Pixel, pixelEntry, pixelDefines))) break;
  if (!pixel) {
    ReportLinkFailure("Unknown pixel function: " + std::string(pixelEntry));
    return nullptr;
  }
  const std::string vertex = ComposeFragmentChain(chain);
  std::unique_ptr<Program> program = Program::Create({.vertexSource = vertex, .pixelSource = *pixel, .label = key});
  if (!program) return nullptr;
  return programs_.emplace(std::move(key), std::move(program)).first->second.get();
}

}  // namespace mirq::gfx
