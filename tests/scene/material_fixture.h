// A GL device, an application folder of its own and pictures made by the encoder, for the
// material and media tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/device.h"
#include "support/test_support.h"

namespace mirq::test {

// The bytes of a w x h PNG of one colour.
std::vector<uint8_t> PngBytes(int width, int height, uint32_t rgba);

class MaterialTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  // Writes a picture under the application folder; returns its relative path with backslashes.
  std::wstring Picture(const std::string& relative, int width = 4, int height = 2);
  // Writes a folder of frames 0.png, 1.png, ... whose widths are 1, 2, ... so a frame shows its index.
  std::wstring Frames(const std::string& folder, int count);

  TempDir dir_;
  ApplicationFolderScope folder_{dir_.wide()};

 private:
  static std::unique_ptr<gfx::Device> device_;
};

}  // namespace mirq::test
