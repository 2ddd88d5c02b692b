#include "material_fixture.h"

#include "gfx/image.h"
#include "gfx/image_codec.h"
#include "platform/text.h"

namespace mirq::test {

std::unique_ptr<gfx::Device> MaterialTest::device_;

std::vector<uint8_t> PngBytes(int width, int height, uint32_t rgba) {
  gfx::Image image{width, height, {}};
  for (int i = 0; i < width * height; ++i)
    for (int shift : {24, 16, 8, 0}) image.rgba.push_back(static_cast<uint8_t>(rgba >> shift));
  return gfx::EncodePng(image);
}

void MaterialTest::SetUpTestSuite() {
  std::string error;
  device_ = gfx::Device::Create({.width = 16, .height = 16}, &error);
  ASSERT_TRUE(device_) << error;
}

void MaterialTest::TearDownTestSuite() { device_.reset(); }

std::wstring MaterialTest::Picture(const std::string& relative, int width, int height) {
  dir_.write(relative, PngBytes(width, height, 0xFF0000FF));
  std::wstring path = Utf8ToWide(relative);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::wstring MaterialTest::Frames(const std::string& folder, int count) {
  for (int i = 0; i < count; ++i) Picture(folder + "/" + std::to_string(i) + ".png", i + 1, 1);
  return Utf8ToWide(folder);
}

}  // namespace mirq::test
