#include "video/colour_standard.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace mirq_tool {
namespace {

constexpr int kUnity = 1 << 16;  // brightness 0, contrast and saturation 1 in swscale's fixed point

bool IsHd(int width, int height) { return width >= 1280 || height >= 720; }

int SwsMatrix(AVColorSpace space) {
  switch (space) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_FCC: return SWS_CS_FCC;
    case AVCOL_SPC_SMPTE240M: return SWS_CS_SMPTE240M;
    case AVCOL_SPC_BT2020_NCL:
    case AVCOL_SPC_BT2020_CL: return SWS_CS_BT2020;
    default: return SWS_CS_ITU601;
  }
}

}  // namespace

ColourStandard ColourStandardFor(int width, int height) {
  if (IsHd(width, height)) return {AVCOL_SPC_BT709, AVCOL_PRI_BT709, AVCOL_TRC_BT709};
  return {AVCOL_SPC_SMPTE170M, AVCOL_PRI_SMPTE170M, AVCOL_TRC_SMPTE170M};
}

void ConvertRgbToStandard(SwsContext* scaler, const ColourStandard& standard) {
  const int* rgb = sws_getCoefficients(SWS_CS_DEFAULT);  // not read for an RGB side
  sws_setColorspaceDetails(scaler, rgb, 1, sws_getCoefficients(SwsMatrix(standard.space)), 0, 0, kUnity, kUnity);
}

void ConvertToRgb(SwsContext* scaler, AVColorSpace space, AVColorRange range, int width, int height) {
  if (space == AVCOL_SPC_UNSPECIFIED || space == AVCOL_SPC_RESERVED) space = ColourStandardFor(width, height).space;
  const int* rgb = sws_getCoefficients(SWS_CS_DEFAULT);
  sws_setColorspaceDetails(scaler, sws_getCoefficients(SwsMatrix(space)), range == AVCOL_RANGE_JPEG, rgb, 1, 0, kUnity,
                           kUnity);
}

}  // namespace mirq_tool
