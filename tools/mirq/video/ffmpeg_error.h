// FFmpeg's own words for one of its error codes, and its log silenced.
#pragma once

#include <string>

namespace mirq_tool {

std::string FfmpegError(int code);
// The tool says what went wrong itself, once, from FFmpeg's error codes; FFmpeg's own lines
// about each stream and each broken packet stay out.
void QuietFfmpeg();

}  // namespace mirq_tool
