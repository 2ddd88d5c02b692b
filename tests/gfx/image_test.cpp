// Image helpers: decode, PNG and BMP encode, resample, shrink, animated GIF with one palette.
#include <gif_lib.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/gif_encoder.h"
#include "gfx/image_codec.h"
#include "gfx/image_resample.h"
#include "gfx/image_shrink.h"
#include "support/test_support.h"

namespace mirq::gfx {
namespace {

using testing::HasSubstr;

Image Pattern(int width, int height) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = image.rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
      p[0] = static_cast<uint8_t>(x * 40);
      p[1] = static_cast<uint8_t>(y * 30);
      p[2] = static_cast<uint8_t>((x + y) * 10);
      p[3] = static_cast<uint8_t>(255 - x * 20);
    }
  return image;
}

Image Solid(int width, int height, uint8_t r, uint8_t g, uint8_t b) {
  Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return image;
}

struct Codec {
  const char* name;
  std::vector<uint8_t> (*encode)(const Image&);
};

class ImageRoundTripTest : public testing::TestWithParam<Codec> {};

TEST_P(ImageRoundTripTest, EncodedImageDecodesToTheSamePixels) {
  const Image original = Pattern(7, 5);  // odd width: rows need padding in BMP
  const std::vector<uint8_t> bytes = GetParam().encode(original);
  ASSERT_FALSE(bytes.empty());
  std::string error;
  const std::optional<Image> decoded = DecodeImage(bytes.data(), bytes.size(), &error);
  ASSERT_TRUE(decoded) << error;
  EXPECT_EQ(decoded->width, 7);
  EXPECT_EQ(decoded->height, 5);
  EXPECT_EQ(decoded->rgba, original.rgba);
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageRoundTripTest,
                         testing::Values(Codec{"Png", &EncodePng}, Codec{"Bmp", &EncodeBmp}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ImageCodecTest, BytesThatAreNoPictureGiveTheReason) {
  const char junk[] = "definitely not an image";
  std::string error;
  EXPECT_FALSE(DecodeImage(junk, sizeof junk, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(DecodeImage(junk, 0, &error));
  EXPECT_TRUE(EncodePng(Image{}).empty());
}

// A 54-byte BMP header claiming 16000 x 16000 pixels and carrying none.
constexpr char kHugeBmpHeader[] =
    "424d36000000000000003600000028000000803e0000803e0000010018000000000000000000130b0000130b00000000000000000000";

std::vector<uint8_t> BmpHeaderClaiming(int32_t width, int32_t height) {
  std::vector<uint8_t> bytes = test::Bytes().hex(kHugeBmpHeader).data();
  std::memcpy(bytes.data() + 18, &width, 4);
  std::memcpy(bytes.data() + 22, &height, 4);
  return bytes;
}

// A PNG of a small picture whose header claims a width of 20000.
std::vector<uint8_t> PngHeaderClaimingWidth20000() {
  std::vector<uint8_t> bytes = EncodePng(Pattern(2, 2));
  const uint8_t width[] = {0, 0, 0x4E, 0x20};
  std::copy(std::begin(width), std::end(width), bytes.begin() + 16);
  return bytes;
}

TEST(ImageCodecTest, SizesClaimedBeyondTheLimitsAreRefusedBeforeDecoding) {
  const struct {
    std::vector<uint8_t> bytes;
    int maxSide;
    const char* reason;
  } cases[] = {
      {test::Bytes().hex(kHugeBmpHeader).data(), kMaxPictureSide, "more pixels"},
      {BmpHeaderClaiming(20000, 1), kMaxPictureSide, "larger than a texture"},
      {BmpHeaderClaiming(1, 20000), kMaxPictureSide, "larger than a texture"},
      {BmpHeaderClaiming(300, 2), 256, "larger than a texture"},
      {PngHeaderClaimingWidth20000(), kMaxPictureSide, "larger than a texture"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodePicture(c.bytes.data(), c.bytes.size(), c.maxSide, &error));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
  std::string error;
  EXPECT_FALSE(DecodeImage(cases[0].bytes.data(), cases[0].bytes.size(), &error));
  EXPECT_THAT(error, HasSubstr("more pixels"));
}

TEST(ImageCodecTest, APictureWithinTheLimitsDecodesToItsSize) {
  const std::vector<uint8_t> bmp = EncodeBmp(Pattern(7, 3));
  const std::optional<Picture> picture = DecodePicture(bmp.data(), bmp.size(), 7, nullptr);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 7);
  EXPECT_EQ(picture->height, 3);
  EXPECT_EQ(std::memcmp(picture->rgba.get(), Pattern(7, 3).rgba.data(), 7 * 3 * 4), 0);
  EXPECT_TRUE(DecodesAsPicture(bmp.data(), bmp.size()));
  EXPECT_FALSE(DecodesAsPicture("BM not really", 13));
}

TEST(ImageCodecTest, AFolderIsNoPictureFile) {
  std::string error;
  EXPECT_FALSE(DecodeImageFile(testing::TempDir(), &error));
  EXPECT_THAT(error, HasSubstr("Is a directory"));
}

TEST(ImageResampleTest, GivesTheRequestedSizeAndKeepsAFlatColour) {
  const Image out = Resample(Solid(8, 4, 200, 100, 50), 3, 5);
  ASSERT_EQ(out.width, 3);
  ASSERT_EQ(out.height, 5);
  ASSERT_EQ(out.rgba.size(), 3u * 5 * 4);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x) {
      const uint8_t* p = out.pixel(x, y);
      EXPECT_NEAR(p[0], 200, 1);
      EXPECT_NEAR(p[1], 100, 1);
      EXPECT_NEAR(p[2], 50, 1);
      EXPECT_EQ(p[3], 255);
    }
  EXPECT_TRUE(Resample(Solid(2, 2, 0, 0, 0), 0, 4).empty());
}

TEST(ImageShrinkTest, EachPixelIsTheMeanOfTheAreaItCovers) {
  // Three pixels into two: each output pixel covers one and a half source pixels.
  Image row{3, 1, {0, 30, 60, 255, 90, 120, 150, 255, 180, 210, 240, 255}};
  const Image two = ShrinkByArea(row, 2, 1);
  ASSERT_EQ(two.width, 2);
  ASSERT_EQ(two.height, 1);
  EXPECT_EQ(std::vector<uint8_t>(two.rgba.begin(), two.rgba.end()),
            (std::vector<uint8_t>{30, 60, 90, 255, 150, 180, 210, 255}));

  // Whole blocks: a 4 x 4 checker of 2 x 2 squares in 2 x 2 keeps the squares, in 1 x 1 is grey.
  Image checker{4, 4, std::vector<uint8_t>(64)};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &checker.rgba[static_cast<size_t>(y * 4 + x) * 4];
      const uint8_t v = (x / 2 + y / 2) % 2 ? 200 : 0;
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  const Image squares = ShrinkByArea(checker, 2, 2);
  ASSERT_EQ(squares.rgba.size(), 16u);
  EXPECT_EQ(squares.pixel(0, 0)[0], 0);
  EXPECT_EQ(squares.pixel(1, 0)[0], 200);
  EXPECT_EQ(squares.pixel(0, 1)[0], 200);
  EXPECT_EQ(squares.pixel(1, 1)[0], 0);
  EXPECT_EQ(ShrinkByArea(checker, 1, 1).pixel(0, 0)[0], 100);

  const Image flat = ShrinkByArea(Solid(320, 320, 200, 100, 50), 60, 60);
  ASSERT_EQ(flat.rgba.size(), 60u * 60 * 4);
  for (size_t i = 0; i < flat.rgba.size(); i += 4)
    ASSERT_EQ(std::vector<uint8_t>(flat.rgba.begin() + static_cast<long>(i), flat.rgba.begin() + static_cast<long>(i) + 4),
              (std::vector<uint8_t>{200, 100, 50, 255}));

  for (auto [width, height] : {std::pair{0, 4}, std::pair{2, -1}, std::pair{5, 2}, std::pair{2, 5}})
    EXPECT_TRUE(ShrinkByArea(Solid(4, 4, 0, 0, 0), width, height).empty()) << width << " x " << height;
  EXPECT_TRUE(ShrinkByArea(Image{}, 1, 1).empty());
}

struct MemoryReader {
  const std::vector<uint8_t>* bytes;
  size_t at = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* out, int size) {
  auto* r = static_cast<MemoryReader*>(gif->UserData);
  const size_t n = std::min(static_cast<size_t>(size), r->bytes->size() - r->at);
  std::memcpy(out, r->bytes->data() + r->at, n);
  r->at += n;
  return static_cast<int>(n);
}

TEST(GifEncoderTest, AnimationHasEveryFrameOneGlobalPaletteALoopAndTheDelay) {
  const std::vector<Image> frames = {Solid(6, 4, 255, 0, 0), Solid(6, 4, 0, 255, 0), Solid(6, 4, 0, 0, 255)};
  std::string error;
  const std::vector<uint8_t> gifBytes = EncodeAnimatedGif(frames, 7, &error);
  ASSERT_FALSE(gifBytes.empty()) << error;

  MemoryReader reader{&gifBytes};
  int status = 0;
  GifFileType* gif = DGifOpen(&reader, &ReadFromMemory, &status);
  ASSERT_TRUE(gif);
  ASSERT_EQ(DGifSlurp(gif), GIF_OK);
  EXPECT_EQ(gif->SWidth, 6);
  EXPECT_EQ(gif->SHeight, 4);
  ASSERT_EQ(gif->ImageCount, 3);
  ASSERT_TRUE(gif->SColorMap);
  // Extensions before a frame are kept with that frame.
  bool looping = false;
  for (int i = 0; i < gif->SavedImages[0].ExtensionBlockCount; ++i) {
    const ExtensionBlock& b = gif->SavedImages[0].ExtensionBlocks[i];
    looping = looping || (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                          std::memcmp(b.Bytes, "NETSCAPE2.0", 11) == 0);
  }
  EXPECT_TRUE(looping);
  for (int f = 0; f < gif->ImageCount; ++f) {
    const SavedImage& image = gif->SavedImages[f];
    EXPECT_EQ(image.ImageDesc.ColorMap, nullptr) << "frame " << f << " has its own palette";
    GraphicsControlBlock control{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, f, &control), GIF_OK);
    EXPECT_EQ(control.DelayTime, 7);
    // giflib's quantiser keeps 5 bits a channel.
    const GifColorType c = gif->SColorMap->Colors[image.RasterBits[0]];
    EXPECT_NEAR(c.Red, frames[f].rgba[0], 8) << "frame " << f;
    EXPECT_NEAR(c.Green, frames[f].rgba[1], 8) << "frame " << f;
    EXPECT_NEAR(c.Blue, frames[f].rgba[2], 8) << "frame " << f;
  }
  DGifCloseFile(gif, &status);
}

TEST(GifEncoderTest, FramesOfDifferentSizesAreRefused) {
  const std::vector<Image> frames = {Solid(6, 4, 255, 0, 0), Solid(5, 4, 0, 255, 0)};
  std::string error;
  EXPECT_TRUE(EncodeAnimatedGif(frames, 10, &error).empty());
  EXPECT_THAT(error, HasSubstr("differ in size"));
  EXPECT_TRUE(EncodeAnimatedGif({}, 10, &error).empty());
  EXPECT_THAT(error, HasSubstr("no frames"));
}

}  // namespace
}  // namespace mirq::gfx
