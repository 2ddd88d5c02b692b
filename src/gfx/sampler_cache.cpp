#include "gfx/sampler_cache.h"

#include <algorithm>

#include "gfx/gl_api.h"
#include "gfx/gl_enums.h"

namespace mirq::gfx {

void SamplerCache::LimitAnisotropy(int most) {
  anisotropyLimit_ = 1.0f;
  if (most <= 1 || !epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) return;
  GLfloat offered = 1.0f;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &offered);
  anisotropyLimit_ = std::min(static_cast<GLfloat>(most), offered);
}

unsigned SamplerCache::Get(const SamplerDesc& desc) {
  for (const auto& [known, sampler] : samplers_)
    if (known == desc) return sampler.name();
  GlObject sampler = GlObject::Create(GlObjectKind::Sampler);
  const GLuint s = sampler.name();
  const bool linear = desc.filter == TextureFilter::Linear;
  const GLint minFilter = desc.levelZeroOnly ? (linear ? GL_LINEAR : GL_NEAREST)
                                             : (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
  glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
  glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GlAddress(desc.address));
  glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GlAddress(desc.address));
  const float border[4] = {((desc.borderArgb >> 16) & 0xFF) / 255.0f, ((desc.borderArgb >> 8) & 0xFF) / 255.0f,
                           (desc.borderArgb & 0xFF) / 255.0f, ((desc.borderArgb >> 24) & 0xFF) / 255.0f};
  glSamplerParameterfv(s, GL_TEXTURE_BORDER_COLOR, border);
  if (desc.maxAnisotropy > 1 && anisotropyLimit_ > 1)
    glSamplerParameterf(s, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        std::min(static_cast<GLfloat>(desc.maxAnisotropy), anisotropyLimit_));
  samplers_.emplace_back(desc, std::move(sampler));
  return s;
}

}  // namespace mirq::gfx
