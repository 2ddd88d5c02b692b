// Putting GLSL programs together from the sections of ShaderSource files. No GL involved.
//  - an entry stage: the caller's #define lines, the file's common and stage text, the
//    entry's section, and a main() that calls the entry (a pixel entry's vec4 result is the
//    colour written);
//  - a fragment chain: the common and vertex text of every file that gives a fragment
//    (each file once, in order of first use), each fragment's section once, and a main()
//    that runs the fragments in order on one MirqVertex record.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gfx/shader_source.h"

namespace mirq::gfx {

// First line of every composed stage: GLSL 3.30 is what both supported contexts accept.
inline constexpr std::string_view kGlslVersionLine = "#version 330 core\n";

// kind is Vertex or Pixel; nullopt when the file has no such entry. defines is whole lines.
std::optional<std::string> ComposeEntryStage(const ShaderSource& source, SectionKind kind, std::string_view entry,
                                             std::string_view defines = {});

struct FragmentRef {
  const ShaderSource* source = nullptr;
  const ShaderSection* section = nullptr;
};
std::string ComposeFragmentChain(std::span<const FragmentRef> fragments);

}  // namespace mirq::gfx
