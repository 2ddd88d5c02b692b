#include "video/planar_yuv.h"

#include <memory>

#include "video/colour_standard.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace mirq_tool {
namespace {

struct ScalerFree {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// One per thread, since a scaler converts one frame at a time; made again only when the
// size changes.
struct ThreadScaler {
  std::unique_ptr<SwsContext, ScalerFree> scaler;
  int width = 0, height = 0;
};

SwsContext* ScalerFor(int width, int height) {
  thread_local ThreadScaler cached;
  if (!cached.scaler || cached.width != width || cached.height != height) {
    cached.scaler.reset(sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV444P, SWS_POINT,
                                       nullptr, nullptr, nullptr));
    if (!cached.scaler) return nullptr;
    ConvertRgbToStandard(cached.scaler.get(), ColourStandardFor(width, height));
    cached.width = width, cached.height = height;
  }
  return cached.scaler.get();
}

}  // namespace

size_t PlanarYuvBytes(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height) * 3; }

bool ConvertToPlanarYuv(const uint8_t* rgba, int width, int height, uint8_t* yuv) {
  SwsContext* scaler = ScalerFor(width, height);
  if (!scaler) return false;
  const size_t plane = static_cast<size_t>(width) * static_cast<size_t>(height);
  const uint8_t* source[1] = {rgba};
  const int sourceStride[1] = {width * 4};
  uint8_t* target[3] = {yuv, yuv + plane, yuv + 2 * plane};
  const int targetStride[3] = {width, width, width};
  return sws_scale(scaler, source, sourceStride, 0, height, target, targetStride) == height;
}

}  // namespace mirq_tool
