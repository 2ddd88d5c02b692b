#include "video/codec_options.h"

#include <algorithm>

#include "video/video_encoder.h"

namespace mirq_tool {

const std::map<std::string, ProResProfile>& ProResProfileNames() {
  static const std::map<std::string, ProResProfile> names = {
      {"proxy", ProResProfile::kProxy}, {"lt", ProResProfile::kLt},     {"422", ProResProfile::kStandard},
      {"hq", ProResProfile::kHq},       {"4444", ProResProfile::k4444}, {"4444xq", ProResProfile::k4444Xq}};
  return names;
}

const std::vector<std::string>& X264Presets() {
  static const std::vector<std::string> presets = {"ultrafast", "superfast", "veryfast", "faster", "fast",
                                                   "medium",    "slow",      "slower",   "veryslow"};
  return presets;
}

const std::map<std::string, FieldOrder>& FieldOrderNames() {
  static const std::map<std::string, FieldOrder> names = {{"tff", FieldOrder::kTopFirst},
                                                          {"bff", FieldOrder::kBottomFirst}};
  return names;
}

bool KeepsAlpha(ProResProfile profile) { return profile == ProResProfile::k4444 || profile == ProResProfile::k4444Xq; }

namespace {

const char* CodecName(VideoFormat format) {
  switch (format) {
    case VideoFormat::kWebm: return "VP9 (.webm)";
    case VideoFormat::kMov: return "ProRes (.mov)";
    case VideoFormat::kMp4: break;
  }
  return "H.264 (.mp4)";
}

}  // namespace

std::optional<int> LargestCrf(VideoFormat format) {
  switch (format) {
    case VideoFormat::kWebm: return 63;
    case VideoFormat::kMp4: return 51;
    case VideoFormat::kMov: break;
  }
  return std::nullopt;
}

std::string QualityProblem(VideoFormat format, const CodecQuality& quality, bool alpha) {
  if (quality.crf) {
    const std::optional<int> largest = LargestCrf(format);
    if (!largest) return "--crf sets the quality of H.264 (.mp4, 0..51) and VP9 (.webm, 0..63); ProRes takes --prores";
    if (*quality.crf < 0 || *quality.crf > *largest)
      return "--crf " + std::to_string(*quality.crf) + " is past " + CodecName(format) + "'s 0.." +
             std::to_string(*largest);
  }
  if (!quality.preset.empty()) {
    if (format != VideoFormat::kMp4) return "--preset chooses x264's speed: it needs an .mp4";
    if (std::find(X264Presets().begin(), X264Presets().end(), quality.preset) == X264Presets().end())
      return "--preset '" + quality.preset + "' is none of x264's presets";
  }
  if (quality.prores) {
    if (format != VideoFormat::kMov) return "--prores chooses the ProRes profile: it needs a .mov";
    if (alpha && !KeepsAlpha(*quality.prores)) return "--alpha in a .mov needs --prores 4444 or 4444xq";
  }
  return {};
}

}  // namespace mirq_tool
