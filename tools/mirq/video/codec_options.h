// The choices of how a video is coded, in the words FFmpeg's users know: the constant rate
// factor and preset of x264 and VP9, the ProRes profile, and whether frames hold two fields.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mirq_tool {

enum class VideoFormat;

enum class ProResProfile { kProxy, kLt, kStandard, kHq, k4444, k4444Xq };

// Progressive frames, or two fields woven into each frame, the first in time on the even
// (top first) or the odd (bottom first) lines.
enum class FieldOrder { kProgressive, kTopFirst, kBottomFirst };

// Each choice unset takes the format's default.
struct CodecQuality {
  std::optional<int> crf;  // H.264 0..51, VP9 0..63; lower is better and larger
  std::string preset;      // x264's, ultrafast..veryslow
  std::optional<ProResProfile> prores;
};

// proxy, lt, 422, hq, 4444, 4444xq.
const std::map<std::string, ProResProfile>& ProResProfileNames();
// x264's presets, fastest first.
const std::vector<std::string>& X264Presets();
// tff, bff.
const std::map<std::string, FieldOrder>& FieldOrderNames();

// The profiles that keep alpha: 4444 and 4444xq.
bool KeepsAlpha(ProResProfile profile);
// The largest --crf the format's encoder takes, or nothing when it takes none.
std::optional<int> LargestCrf(VideoFormat format);

// Why the choices do not fit a video of the format (with alpha or not), or empty.
std::string QualityProblem(VideoFormat format, const CodecQuality& quality, bool alpha);

}  // namespace mirq_tool
