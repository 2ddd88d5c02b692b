// One GL sampler object per distinct SamplerDesc, made on first use. Internal.
#pragma once

#include <utility>
#include <vector>

#include "gfx/gfx_types.h"
#include "gfx/gl_object.h"

namespace mirq::gfx {

class SamplerCache {
 public:
  unsigned Get(const SamplerDesc& desc);

 private:
  std::vector<std::pair<SamplerDesc, GlObject>> samplers_;
};

}  // namespace mirq::gfx
