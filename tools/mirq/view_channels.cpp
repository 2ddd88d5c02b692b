#include "view_channels.h"

#include <mirq/mirq.h>
#include <stb_image.h>

#include <memory>

#include "arguments.h"

namespace mirq_tool {
namespace {

// Larger pictures are refused before decoding, so a hostile header allocates nothing.
constexpr int kLargestSide = 8192;

}  // namespace

std::string ParseChannel(const std::string& text, ChannelPicture& out) {
  const size_t equals = text.find('=');
  if (equals == std::string::npos || !ParseInt(text.substr(0, equals), 1, 10, out.channel) || equals + 1 == text.size())
    return "--channel takes N=PICTURE with N in 1..10, not '" + text + "'";
  out.picture = text.substr(equals + 1);
  return {};
}

std::string ShowChannelPictures(CMirqInf* engine, const std::vector<ChannelPicture>& pictures, MIRQ_CHANNEL_FIT fit) {
  for (const ChannelPicture& p : pictures) {
    engine->SetChannelFit(p.channel, fit);
    int width = 0, height = 0, components = 0;
    if (!stbi_info(p.picture.c_str(), &width, &height, &components))
      return p.picture + ": not a picture (" + (stbi_failure_reason() ? stbi_failure_reason() : "cannot read") + ")";
    if (width > kLargestSide || height > kLargestSide)
      return p.picture + ": larger than " + std::to_string(kLargestSide) + " pixels a side";
    const std::unique_ptr<stbi_uc, void (*)(void*)> rgba(stbi_load(p.picture.c_str(), &width, &height, &components, 4),
                                                         stbi_image_free);
    if (!rgba) return p.picture + ": cannot decode (" + stbi_failure_reason() + ")";
    const unsigned w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
    if (engine->SetChannelFrame(p.channel, rgba.get(), w, h, w * 4) != S_OK)
      return p.picture + ": channel " + std::to_string(p.channel) + " cannot show it";
  }
  return {};
}

}  // namespace mirq_tool
