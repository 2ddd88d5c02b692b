#include "library_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mirq_tool {
namespace {

struct Rgb {
  uint8_t r, g, b;
};

Picture Filled(int width, int height, Rgb colour) {
  Picture p{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4)};
  for (size_t i = 0; i < p.rgba.size(); i += 4) p.rgba[i] = colour.r, p.rgba[i + 1] = colour.g, p.rgba[i + 2] = colour.b, p.rgba[i + 3] = 255;
  return p;
}

void Put(Picture& p, int x, int y, Rgb colour) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
  uint8_t* pixel = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
  pixel[0] = colour.r, pixel[1] = colour.g, pixel[2] = colour.b;
}

void FillRect(Picture& p, int x0, int y0, int x1, int y1, Rgb colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) Put(p, x, y, colour);
}

uint8_t Mix(uint8_t a, uint8_t b, float t) { return static_cast<uint8_t>(std::lround(a + (b - a) * t)); }

Picture Checker() {
  Picture p = Filled(256, 256, {240, 240, 240});
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x)
      if (((x / 32) + (y / 32)) % 2) Put(p, x, y, {200, 40, 40});
  return p;
}

// Wrapped round a sphere its left and right edges meet, so across x it goes and comes back.
Picture Gradient() {
  Picture p = Filled(256, 256, {0, 0, 0});
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const float around = 0.5f - 0.5f * std::cos(static_cast<float>(x) / 256.0f * 2 * std::numbers::pi_v<float>);
      const float t = 0.6f * static_cast<float>(y) / 255.0f + 0.4f * around;
      Put(p, x, y, {Mix(30, 250, t), Mix(90, 200, 1 - t), Mix(220, 40, t)});
    }
  return p;
}

Picture Stripes() {
  Picture p = Filled(256, 256, {20, 60, 140});
  const Rgb colours[] = {{250, 200, 40}, {40, 180, 120}, {230, 90, 30}};
  for (int band = 0; band < 8; ++band) FillRect(p, band * 32, 0, band * 32 + 16, 256, colours[band % 3]);
  return p;
}

Picture Sunset() {
  Picture p = Filled(320, 240, {0, 0, 0});
  for (int y = 0; y < 240; ++y) {
    const float t = static_cast<float>(y) / 239.0f;
    const Rgb sky = y < 160 ? Rgb{Mix(40, 250, t * 1.5f), Mix(60, 150, t * 1.5f), Mix(160, 90, t * 1.5f)}
                            : Rgb{Mix(20, 10, t), Mix(60, 30, t), Mix(90, 60, t)};
    FillRect(p, 0, y, 320, y + 1, sky);
  }
  for (int y = 100; y < 160; ++y)
    for (int x = 120; x < 200; ++x)
      if ((x - 160) * (x - 160) + (y - 160) * (y - 160) < 40 * 40) Put(p, x, y, {255, 230, 120});
  return p;
}

// Segments a..g as bits 0..6.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

void DrawDigit(Picture& p, int digit, int x, int y, int w, int h, Rgb colour) {
  const int t = std::max(2, w / 6), m = y + h / 2;
  const struct {
    int x0, y0, x1, y1;
  } bars[7] = {
      {x + t, y, x + w - t, y + t},                  // a: top
      {x + w - t, y + t, x + w, m},                  // b: upper right
      {x + w - t, m, x + w, y + h - t},              // c: lower right
      {x + t, y + h - t, x + w - t, y + h},          // d: bottom
      {x, m, x + t, y + h - t},                      // e: lower left
      {x, y + t, x + t, m},                          // f: upper left
      {x + t, m - t / 2, x + w - t, m + t - t / 2},  // g: middle
  };
  for (int s = 0; s < 7; ++s)
    if (kSegments[digit] & (1 << s)) FillRect(p, bars[s].x0, bars[s].y0, bars[s].x1, bars[s].y1, colour);
}

}  // namespace

std::vector<NamedPicture> BasicPictures() {
  return {{"Checker.png", Checker()}, {"Gradient.png", Gradient()}, {"Stripes.png", Stripes()},
          {"Sunset.png", Sunset()}};
}

Picture SignalPicture(int n) {
  // 16:9, the shape of the screens that show a channel.
  constexpr int kWidth = 384, kHeight = 216, kDigitWidth = 56, kDigitHeight = 104, kGap = 20;
  // Hues around the colour wheel, dark enough for white digits.
  const float hue = static_cast<float>(n - 1) / 10.0f * 6.0f;
  auto channel = [hue](float offset) {
    const float d = std::fabs(std::fmod(hue + offset, 6.0f) - 3.0f);
    return static_cast<uint8_t>(std::lround(40 + 120 * std::clamp(d - 1.0f, 0.0f, 1.0f)));
  };
  Picture p = Filled(kWidth, kHeight, {channel(0), channel(4), channel(2)});
  const std::string digits = std::to_string(n);
  const int total = static_cast<int>(digits.size()) * (kDigitWidth + kGap) - kGap;
  int x = (kWidth - total) / 2;
  for (char c : digits) {
    DrawDigit(p, c - '0', x, (kHeight - kDigitHeight) / 2, kDigitWidth, kDigitHeight, {255, 255, 255});
    x += kDigitWidth + kGap;
  }
  return p;
}

}  // namespace mirq_tool
