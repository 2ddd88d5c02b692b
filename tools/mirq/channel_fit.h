// --channel-fit: how pictures of another shape than the frame meet it, in the words of the
// option, for every command that shows pictures on live channels.
#pragma once

#include <mirq/mirq.h>

#include <map>
#include <string>

namespace mirq_tool {

// inside (the default), fill, stretch.
const std::map<std::string, MIRQ_CHANNEL_FIT>& ChannelFitNames();

// The option's help text, with its values.
inline constexpr const char* kChannelFitHelp =
    "how a picture of another shape meets the frame: inside (whole, with black bars; the default), "
    "fill (the overflow cut away) or stretch";

}  // namespace mirq_tool
