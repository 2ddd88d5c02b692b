#include "channel_fit.h"

namespace mirq_tool {

const std::map<std::string, MIRQ_CHANNEL_FIT>& ChannelFitNames() {
  static const std::map<std::string, MIRQ_CHANNEL_FIT> names = {
      {"inside", MIRQ_FIT_INSIDE}, {"fill", MIRQ_FIT_FILL}, {"stretch", MIRQ_FIT_STRETCH}};
  return names;
}

}  // namespace mirq_tool
