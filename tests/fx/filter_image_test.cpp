// Filters as the chain draws them, on tiny pictures read back texel by texel: the grey shade
// and its relief, the grey transit's order, edge band, ramp and map matrix, what passes a
// picture through, and the work targets kept between runs.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "fx/filter_chain.h"
#include "fx/grey_shade_fx.h"
#include "fx/grey_transit_fx.h"
#include "gfx/device.h"
#include "gfx/effect.h"
#include "gfx/embedded_shaders.h"
#include "gfx/image_codec.h"
#include "gfx/render_target.h"
#include "gfx/texture.h"
#include "support/test_support.h"

namespace mirq {
namespace {

struct Texel {
  int r, g, b, a;
};

using Texels = std::vector<Texel>;

testing::AssertionResult Near(const Texel& actual, const Texel& expected, int tolerance = 2) {
  const int worst = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                              std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
  if (worst <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                     << ") instead of (" << expected.r << ", " << expected.g << ", " << expected.b
                                     << ", " << expected.a << ")";
}

int Byte(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

std::vector<uint8_t> Bytes(const Texels& texels) {
  std::vector<uint8_t> bytes;
  for (const Texel& t : texels)
    for (int c : {t.r, t.g, t.b, t.a}) bytes.push_back(static_cast<uint8_t>(c));
  return bytes;
}

// A grey map of one row of values, repeated over rows.
Texels GreyRows(const std::vector<int>& row, int rows) {
  Texels texels;
  for (int y = 0; y < rows; ++y)
    for (int value : row) texels.push_back({value, value, value, 255});
  return texels;
}

class FilterImage : public testing::Test, public FilterEffectSource {
 protected:
  void SetUp() override {
    std::string error;
    device = gfx::Device::Create({.width = 8, .height = 8, .noMultisample = true}, &error);
    ASSERT_TRUE(device) << error;
    greyShade = gfx::Effect::Create(*device, gfx::EmbeddedShader(136), "136");
    greyTransit = gfx::Effect::Create(*device, gfx::EmbeddedShader(143), "143");
    ASSERT_TRUE(greyShade && greyTransit);
  }
  void TearDown() override {
    filters.clear();
    chain.reset();
    pictures.clear();
    greyShade.reset();
    greyTransit.reset();
    device.reset();
  }

  gfx::Effect* SharedEffect(int shaderFile) override {
    return shaderFile == 136 ? greyShade.get() : shaderFile == 143 ? greyTransit.get() : nullptr;
  }

  const gfx::Texture* Picture(int width, const Texels& texels) {
    const int height = static_cast<int>(texels.size()) / width;
    const std::vector<uint8_t> bytes = Bytes(texels);
    pictures.push_back(gfx::Texture::Create({.width = width, .height = height, .rgba = bytes.data()}, nullptr));
    return pictures.back().get();
  }

  // A map file in the application folder, named by the path the filter is given.
  void WriteMap(const char* name, int width, const Texels& texels) {
    gfx::Image image{width, static_cast<int>(texels.size()) / width, Bytes(texels)};
    dir.write(name, gfx::EncodePng(image));
  }

  CGreyShadeShapeFxCore& AddGreyShade(int mode = CGreyShadeShapeFxCore::kGreyMode) {
    auto fx = std::make_unique<CGreyShadeShapeFxCore>();
    fx->mode = mode;
    filters.push_back(std::move(fx));
    return static_cast<CGreyShadeShapeFxCore&>(*filters.back());
  }
  CGreyTransitShapeFxCore& AddGreyTransit(const wchar_t* map) {
    auto fx = std::make_unique<CGreyTransitShapeFxCore>();
    fx->SetPath(map);
    filters.push_back(std::move(fx));
    return static_cast<CGreyTransitShapeFxCore&>(*filters.back());
  }

  // The chain's result for input at progress, texel by texel; empty when it drew nothing.
  Texels Run(const gfx::Texture* input, float progress) {
    chain->Run(*device, *this, filters, input, progress);
    gfx::RenderTarget* target = chain->drawnTarget();
    if (!target) return {};
    std::vector<uint8_t> rgba(static_cast<size_t>(target->width() * target->height() * 4));
    EXPECT_TRUE(target->Read(rgba.data(), static_cast<size_t>(target->width()) * 4, nullptr));
    Texels texels;
    for (size_t i = 0; i < rgba.size(); i += 4) texels.push_back({rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]});
    return texels;
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  test::MessageRecorder messages;
  std::unique_ptr<gfx::Device> device;
  std::unique_ptr<gfx::Effect> greyShade, greyTransit;
  std::vector<std::unique_ptr<gfx::Texture>> pictures;
  std::vector<std::unique_ptr<CBaseFxCore>> filters;
  std::unique_ptr<FilterChain> chain = std::make_unique<FilterChain>();
};

// Each pixel moves towards 0.3 r + 0.59 g + 0.11 b by the progress; alpha stays its own.
TEST_F(FilterImage, GreyShadeBlendsTowardsTheGreyValueByTheProgress) {
  const Texels colours = {{255, 0, 0, 255}, {51, 153, 255, 128}, {0, 255, 0, 0}, {200, 200, 200, 255}};
  const gfx::Texture* input = Picture(4, colours);
  AddGreyShade();
  for (float p : {0.0f, 0.5f, 1.0f}) {
    const Texels out = Run(input, p);
    ASSERT_EQ(out.size(), colours.size());
    for (size_t i = 0; i < colours.size(); ++i) {
      const Texel& c = colours[i];
      const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) / 255;
      auto blend = [&](int channel) { return Byte(grey * p + channel / 255.0f * (1 - p)); };
      EXPECT_TRUE(Near(out[i], {blend(c.r), blend(c.g), blend(c.b), c.a})) << "p " << p << ", texel " << i;
    }
  }
  // The Part's pixel: pure red, fully grey, is 0.3 in every channel.
  EXPECT_TRUE(Near(Run(input, 1)[0], {77, 77, 77, 255}, 1));
}

// Relief is the grey of the difference to the texel one up and one left (wrapping at the
// edges) plus one half: a black-to-white step lights up, the way back darkens, flat is grey.
TEST_F(FilterImage, ReliefLightsTheRisingEdgeOfAStep) {
  Texels step = GreyRows({0, 0, 0, 0, 255, 255, 255, 255}, 4);
  const gfx::Texture* input = Picture(8, step);
  AddGreyShade(CGreyShadeShapeFxCore::kReliefMode);
  const Texels out = Run(input, 1);
  ASSERT_EQ(out.size(), step.size());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const int expected = x == 4 ? 255 : x == 0 ? 0 : 128;
      EXPECT_TRUE(Near(out[static_cast<size_t>(y * 8 + x)], {expected, expected, expected, 255}, 1))
          << x << ", " << y;
    }
  }
  // Half way, the picture shows through by half.
  EXPECT_TRUE(Near(Run(input, 0.5f)[2 * 8 + 6], {191, 191, 191, 255}, 1));
}

// A picture unlike itself turned over or mirrored: a pass that kept it whole but turned it
// over or mirrored it moves its texels.
TEST_F(FilterImage, PassesAndChainsOfTwoKeepThePictureTheRightWayUp) {
  Texels asymmetric;
  for (int i = 0; i < 12; ++i) asymmetric.push_back({i * 20, 255 - i * 20, i % 3 * 100, 255});
  const gfx::Texture* input = Picture(4, asymmetric);
  WriteMap("white.png", 4, GreyRows({255, 255, 255, 255}, 3));
  // s: grey shade, r: relief, t: grey transit, in the order they run.
  for (const char* order : {"s", "r", "t", "st", "ts", "rr"}) {
    filters.clear();
    for (const char* f = order; *f; ++f) {
      if (*f == 't')
        AddGreyTransit(L"white.png");
      else
        AddGreyShade(*f == 'r' ? CGreyShadeShapeFxCore::kReliefMode : CGreyShadeShapeFxCore::kGreyMode);
    }
    const Texels out = Run(input, 0);  // each filter at its start shows the picture as it is
    ASSERT_EQ(out.size(), asymmetric.size()) << order;
    for (size_t i = 0; i < out.size(); ++i) EXPECT_TRUE(Near(out[i], asymmetric[i], 1)) << order << ", texel " << i;
  }
}

// Dark map values vanish first: with a steep ramp a two-value map splits the picture at the
// transitions between them.
TEST_F(FilterImage, GreyTransitWipesDarkMapValuesFirst) {
  WriteMap("two.png", 8, GreyRows({64, 64, 64, 64, 192, 192, 192, 192}, 2));
  const gfx::Texture* input = Picture(8, GreyRows({255, 255, 255, 255, 255, 255, 255, 255}, 2));
  AddGreyTransit(L"two.png").Gentle().SetStaticValue(100);
  const struct {
    float v;
    int darkAlpha, brightAlpha;
  } cases[] = {{0, 255, 255}, {0.2f, 255, 255}, {0.5f, 0, 255}, {0.8f, 0, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    const Texels out = Run(input, c.v);
    ASSERT_EQ(out.size(), 16u);
    EXPECT_EQ(out[9].a, c.darkAlpha) << "v " << c.v;
    EXPECT_EQ(out[14].a, c.brightAlpha) << "v " << c.v;
    EXPECT_TRUE(Near(out[14], {255, 255, 255, c.brightAlpha}, 0));
  }
  EXPECT_THAT(messages.messages(), testing::IsEmpty());
}

// Along a map that climbs 0..255 across the picture: texels within the edge half width of the
// threshold take the edge colour (all of it at the threshold, fading out with the cube of the
// distance), and alpha leaves the map value as steeply as the gentle track says.
TEST_F(FilterImage, GreyTransitEdgeBandAndRampFollowTheMapValue) {
  std::vector<int> climb;
  for (int i = 0; i < 16; ++i) climb.push_back(i * 17);
  WriteMap("climb.png", 16, GreyRows(climb, 1));
  const gfx::Texture* input = Picture(16, GreyRows(std::vector<int>(16, 255), 1));
  CGreyTransitShapeFxCore& transit = AddGreyTransit(L"climb.png");
  transit.EdgeColour().SetStaticValue({255, 128, 0});
  const struct {
    float gentle, edge;
  } cases[] = {{0, 0}, {0, 0.2f}, {1, 0.2f}, {4, 0.05f}, {20, 0.3f}};
  const float v = 0.5f, threshold = 1 - v;
  for (const auto& c : cases) {
    transit.Gentle().SetStaticValue(c.gentle);
    transit.Edge().SetStaticValue(c.edge);
    const Texels out = Run(input, v);
    ASSERT_EQ(out.size(), 16u);
    for (int i = 0; i < 16; ++i) {
      float g = std::clamp(climb[static_cast<size_t>(i)] / 255.0f - (2 * v - 1), 0.0f, 1.0f);
      float r = 1, gr = 1, b = 1;
      if (threshold - c.edge < g && g < threshold + c.edge) {
        const float a = std::pow(std::abs(g - threshold) / c.edge, 3.0f);
        r = a + (1 - a);
        gr = a + 128.0f / 255 * (1 - a);
        b = a;
      }
      g = g > threshold ? std::min(1.0f, g + c.gentle * (g - threshold))
                        : std::max(0.0f, g - c.gentle * (threshold - g));
      EXPECT_TRUE(Near(out[static_cast<size_t>(i)], {Byte(r), Byte(gr), Byte(b), Byte(g)}, 3))
          << "gentle " << c.gentle << ", edge " << c.edge << ", texel " << i;
    }
  }
}

// The Part's examples of the map matrix, and the values the shader gets by default.
TEST(GreyTransitValues, MapMatrixAndDefaults) {
  const struct {
    float cx, cy, angle, rx, ry;
    D3DXVECTOR2 from, to;
  } cases[] = {
      {0, 0, std::numbers::pi_v<float> / 2, 1, 1, {1, 0.5f}, {0.5f, 1}},
      {0, 0, 0, 2, 2, {0.5f, 0.5f}, {1, 1}},
      {0, 0, 0, 2, 2, {0, 0}, {0, 0}},
      {0.25f, -0.5f, 0, 1, 1, {0.5f, 0.5f}, {0.75f, 0}},
  };
  for (const auto& c : cases) {
    const D3DXMATRIX m = CGreyTransitShapeFxCore::MapMatrix(c.cx, c.cy, c.angle, c.rx, c.ry);
    D3DXVECTOR3 to;
    const D3DXVECTOR3 from(c.from.x, c.from.y, 0);
    D3DXVec3TransformCoord(&to, &from, &m);
    EXPECT_NEAR(to.x, c.to.x, 1e-5f);
    EXPECT_NEAR(to.y, c.to.y, 1e-5f);
  }
  CGreyTransitShapeFxCore transit;
  CGreyTransitShapeFxCore::Values values = transit.ValuesAt(0.25f);
  EXPECT_FLOAT_EQ(values.threshold, 0.75f);
  EXPECT_FLOAT_EQ(values.shift, -0.5f);
  D3DXMATRIX identity;
  D3DXMatrixIdentity(&identity);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(values.mapMatrix.m[r][c], identity.m[r][c], 1e-6f);
  transit.EdgeColour().SetStaticValue({255, 128, 0});
  values = transit.ValuesAt(0.25f);
  EXPECT_FLOAT_EQ(values.edgeColour.x, 1.0f);
  EXPECT_NEAR(values.edgeColour.y, 0.502f, 1e-3f);
  EXPECT_FLOAT_EQ(values.edgeColour.z, 0.0f);
}

// Turned a quarter, a map split left (dark) from right (bright) splits the picture bottom
// (gone first) from top.
TEST_F(FilterImage, GreyTransitMapIsTurnedOverThePicture) {
  WriteMap("split.png", 4, GreyRows({64, 64, 192, 192}, 4));
  const gfx::Texture* input = Picture(4, GreyRows({255, 255, 255, 255}, 4));
  CGreyTransitShapeFxCore& transit = AddGreyTransit(L"split.png");
  transit.Gentle().SetStaticValue(100);
  transit.Angle().SetStaticValue(std::numbers::pi_v<float> / 2);
  const Texels out = Run(input, 0.5f);
  ASSERT_EQ(out.size(), 16u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(out[static_cast<size_t>(y * 4 + x)].a, y < 2 ? 255 : 0) << x << ", " << y;
}

// Without its map the transit leaves the picture to the filters before it, with one message
// for the map that does not load; a grey shade before it still draws.
TEST_F(FilterImage, GreyTransitWithoutAMapPassesThePictureThrough) {
  dir.write("broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
  const Texels red = {{255, 0, 0, 255}};
  const gfx::Texture* input = Picture(1, red);
  const struct {
    const wchar_t* map;
    size_t messages;
  } cases[] = {{L"", 0}, {L"missing.png", 1}, {L"broken.png", 1}};
  for (const auto& c : cases) {
    filters.clear();
    CGreyTransitShapeFxCore& transit = AddGreyTransit(c.map);
    const size_t before = messages.messages().size();
    for (float p : {0.5f, 0.7f}) {
      EXPECT_TRUE(Run(input, p).empty());
      EXPECT_EQ(chain->Apply(input), input);
    }
    EXPECT_EQ(transit.texture(), nullptr);
    EXPECT_EQ(messages.messages().size() - before, c.messages);
    if (c.messages) {
      EXPECT_THAT(messages.messages().back(), testing::HasSubstr(L"tex"));
    }
  }
  filters.insert(filters.begin(), std::make_unique<CGreyShadeShapeFxCore>());
  const Texels out = Run(input, 1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(Near(out[0], {77, 77, 77, 255}, 1));
}

// A path given again, the same one too, loads the map afresh at the next run.
TEST_F(FilterImage, GreyTransitReloadsItsMapAfterEveryPathChange) {
  WriteMap("map.png", 2, GreyRows({0, 255}, 1));
  const gfx::Texture* input = Picture(2, GreyRows({255, 255}, 1));
  CGreyTransitShapeFxCore& transit = AddGreyTransit(L"map.png");
  EXPECT_EQ(transit.texture(), nullptr);  // not before the next run
  Run(input, 0.5f);
  ASSERT_NE(transit.texture(), nullptr);
  EXPECT_EQ(transit.texture()->width(), 2);
  WriteMap("map.png", 3, GreyRows({0, 128, 255}, 1));
  transit.SetPath(L"map.png");
  EXPECT_EQ(transit.texture(), nullptr);
  Run(input, 0.5f);
  ASSERT_NE(transit.texture(), nullptr);
  EXPECT_EQ(transit.texture()->width(), 3);
}

// The work targets stay from run to run and follow the picture's size.
TEST_F(FilterImage, WorkTargetsAreKeptUntilThePictureSizeChanges) {
  AddGreyShade();
  const gfx::Texture* small = Picture(2, {{255, 0, 0, 255}, {0, 0, 255, 255}});
  const gfx::Texture* other = Picture(2, {{0, 255, 0, 255}, {0, 0, 0, 255}});
  ASSERT_EQ(Run(small, 1).size(), 2u);
  gfx::RenderTarget* first = chain->drawnTarget();
  EXPECT_TRUE(Near(Run(other, 1)[0], {150, 150, 150, 255}, 1));
  EXPECT_EQ(chain->drawnTarget(), first);
  const gfx::Texture* wide = Picture(3, {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}});
  const Texels out = Run(wide, 1);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(chain->width(), 3);
  EXPECT_EQ(chain->drawnTarget()->width(), 3);
  EXPECT_TRUE(Near(out[2], {150, 150, 150, 255}, 1));
}

}  // namespace
}  // namespace mirq
