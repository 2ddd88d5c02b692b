#include "gfx/live_objects.h"

#include <array>

namespace mirq::gfx {
namespace {

std::array<int, kGlObjectKindCount>& Counts() {
  static std::array<int, kGlObjectKindCount> counts{};
  return counts;
}

constexpr std::array<const char*, kGlObjectKindCount> kNames = {
    "context", "buffer", "texture", "renderbuffer", "framebuffer", "vertex array", "sampler", "shader", "program",
};

}  // namespace

int LiveGlObjects(GlObjectKind kind) { return Counts()[static_cast<size_t>(kind)]; }

int LiveGlObjectsTotal() {
  int total = 0;
  for (int n : Counts()) total += n;
  return total;
}

const char* GlObjectKindName(GlObjectKind kind) { return kNames[static_cast<size_t>(kind)]; }

void CountGlObject(GlObjectKind kind, int delta) { Counts()[static_cast<size_t>(kind)] += delta; }

}  // namespace mirq::gfx
