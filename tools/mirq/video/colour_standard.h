// The colour of video as broadcast expects it: BT.709 for HD and above, BT.601 for SD sizes,
// limited range, tagged in the stream so that players convert it back as it was made.
#pragma once

extern "C" {
#include <libavutil/pixfmt.h>
}

struct SwsContext;

namespace mirq_tool {

struct ColourStandard {
  AVColorSpace space;
  AVColorPrimaries primaries;
  AVColorTransferCharacteristic transfer;
};

// HD (1280 x 720) and above take BT.709; smaller frames BT.601 as SMPTE 170M writes it.
ColourStandard ColourStandardFor(int width, int height);

// Full-range RGB into the standard's limited-range YUV.
void ConvertRgbToStandard(SwsContext* scaler, const ColourStandard& standard);

// A stream's YUV into full-range RGB by the matrix and range it is tagged with; an untagged
// one by its size, as players take it.
void ConvertToRgb(SwsContext* scaler, AVColorSpace space, AVColorRange range, int width, int height);

}  // namespace mirq_tool
