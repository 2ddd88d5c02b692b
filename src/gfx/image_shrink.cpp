#include "gfx/image_shrink.h"

#include <algorithm>
#include <cmath>

namespace mirq::gfx {
namespace {

// The source pixels one output pixel along an axis covers, and how much of each.
struct Span {
  int first = 0;
  std::vector<float> weights;  // sum to 1
};

std::vector<Span> Spans(int from, int to) {
  std::vector<Span> spans(static_cast<size_t>(to));
  const double scale = static_cast<double>(from) / to;
  for (int i = 0; i < to; ++i) {
    const double start = i * scale, end = (i + 1) * scale;
    Span& span = spans[static_cast<size_t>(i)];
    span.first = static_cast<int>(start);
    const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
    for (int j = span.first; j <= last; ++j)
      span.weights.push_back(static_cast<float>((std::min(end, j + 1.0) - std::max(start, static_cast<double>(j))) / scale));
  }
  return spans;
}

}  // namespace

Image ShrinkByArea(const Image& source, int width, int height) {
  if (source.empty() || width < 1 || height < 1 || width > source.width || height > source.height) return {};
  const std::vector<Span> across = Spans(source.width, width), down = Spans(source.height, height);
  Image out{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Down first, whole source rows at a time, then across the one row made.
  const size_t rowValues = static_cast<size_t>(source.width) * 4;
  std::vector<float> row(rowValues);
  for (int y = 0; y < height; ++y) {
    const Span& d = down[static_cast<size_t>(y)];
    std::fill(row.begin(), row.end(), 0.0f);
    for (size_t k = 0; k < d.weights.size(); ++k) {
      const uint8_t* in = source.pixel(0, d.first + static_cast<int>(k));
      const float w = d.weights[k];
      for (size_t i = 0; i < rowValues; ++i) row[i] += w * in[i];
    }
    uint8_t* o = &out.rgba[static_cast<size_t>(y) * width * 4];
    for (const Span& a : across) {
      float sum[4] = {0, 0, 0, 0};
      for (size_t k = 0; k < a.weights.size(); ++k)
        for (size_t c = 0; c < 4; ++c) sum[c] += a.weights[k] * row[(static_cast<size_t>(a.first) + k) * 4 + c];
      for (size_t c = 0; c < 4; ++c) *o++ = static_cast<uint8_t>(std::clamp(sum[c] + 0.5f, 0.0f, 255.0f));
    }
  }
  return out;
}

}  // namespace mirq::gfx
