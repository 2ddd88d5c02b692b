// FragmentLibrary: composes named GLSL vertex fragments into one vertex program per ordered
// list of fragment names, paired with a named pixel entry, and keeps each linked program so
// that every object asking for the same list and pixel entry shares it.
//
// A fragment is `void Name(inout MirqVertex v)`: it reads and rewrites one vertex record in
// place. The first fragment of a list fills the record from the vertex inputs, the last
// writes gl_Position and the outputs; the file that gives them declares MirqVertex.
// Needs the device's context current while it lives.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/program.h"
#include "gfx/shader_compose.h"
#include "gfx/shader_source.h"

namespace mirq::gfx {

class FragmentLibrary {
 public:
  // Gathers a file's fragments and pixel entries. False and the reason when the file does not
  // parse or gives a fragment another file already gave.
  bool AddSource(std::string_view text, std::string_view fileName, std::string* error);
  bool HasFragment(std::string_view name) const { return fragments_.find(name) != fragments_.end(); }

  // The program for these fragments, in order, and the pixel entry compiled after the
  // #define lines pixelDefines; linked on first request, then the same one. Null after a
  // message to the user when a name is unknown or GLSL fails. The program lives as long as
  // the library.
  Program* Link(std::span<const std::string_view> fragments, std::string_view pixelEntry,
                std::string_view pixelDefines = {});
  size_t linkedPrograms() const { return programs_.size(); }

 private:
  std::vector<std::unique_ptr<ShaderSource>> sources_;
  std::map<std::string, FragmentRef, std::less<>> fragments_;
  std::map<std::string, std::unique_ptr<Program>, std::less<>> programs_;
  std::string key_;  // scratch for Link
};

}  // namespace mirq::gfx
