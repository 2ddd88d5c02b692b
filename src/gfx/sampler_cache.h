// One GL sampler object per distinct SamplerDesc, made on first use. Internal.
#pragma once

#include <utility>
#include <vector>

#include "gfx/gfx_types.h"
#include "gfx/gl_object.h"

namespace mirq::gfx {

class SamplerCache {
 public:
  // The most anisotropy any sampler gets, within what the implementation offers; 1 or less
  // filters without. Set before the first Get.
  void LimitAnisotropy(int most);
  float anisotropyLimit() const { return anisotropyLimit_; }
  unsigned Get(const SamplerDesc& desc);

 private:
  std::vector<std::pair<SamplerDesc, GlObject>> samplers_;
  float anisotropyLimit_ = 1.0f;
};

}  // namespace mirq::gfx
