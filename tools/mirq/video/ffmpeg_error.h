// FFmpeg's own words for one of its error codes, and its log kept to errors.
#pragma once

#include <string>

namespace mirq_tool {

std::string FfmpegError(int code);
// The tool says what went wrong itself; FFmpeg's chatter about each stream stays out.
void QuietFfmpeg();

}  // namespace mirq_tool
