#include "gfx/shader_compose.h"

#include <algorithm>
#include <vector>

namespace mirq::gfx {

std::optional<std::string> ComposeEntryStage(const ShaderSource& source, SectionKind kind, std::string_view entry,
                                             std::string_view defines) {
  const ShaderSection* section = source.Find(kind, entry);
  if (!section) return std::nullopt;
  std::string out(kGlslVersionLine);
  out += defines;
  out += source.shared(SectionKind::Common);
  out += source.shared(kind);
  out += section->text;
  if (kind == SectionKind::Pixel) {
    out += "layout(location = 0) out vec4 mirq_Color;\n";
    out += "void main() { mirq_Color = " + section->name + "(); }\n";
  } else {
    out += "void main() { " + section->name + "(); }\n";
  }
  return out;
}

std::string ComposeFragmentChain(std::span<const FragmentRef> fragments) {
  std::string out(kGlslVersionLine);
  std::vector<const ShaderSource*> files;
  for (const FragmentRef& f : fragments) {
    if (std::find(files.begin(), files.end(), f.source) != files.end()) continue;
    files.push_back(f.source);
    out += f.source->shared(SectionKind::Common);
    out += f.source->shared(SectionKind::Vertex);
  }
  std::vector<const ShaderSection*> defined;
  for (const FragmentRef& f : fragments) {
    if (std::find(defined.begin(), defined.end(), f.section) != defined.end()) continue;
    defined.push_back(f.section);
    out += f.section->text;
  }
  out += "void main() {\n  MirqVertex v;\n";
  for (const FragmentRef& f : fragments) out += "  " + f.section->name + "(v);\n";
  out += "}\n";
  return out;
}

}  // namespace mirq::gfx
