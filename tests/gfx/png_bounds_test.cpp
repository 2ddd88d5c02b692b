// PNG files that claim more than they carry: a chunk whose length runs far past the file, and a
// tiny picture whose compressed stream inflates to hundreds of megabytes. Decoding either must
// neither believe the claim nor follow the stream past the picture's own size.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/image_codec.h"

namespace mirq::gfx {
namespace {

void AppendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk with its checksum; claimedLength, when given, is written in place of the true one.
void AppendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data,
                 int64_t claimedLength = -1) {
  AppendBigEndian(png, static_cast<uint32_t>(claimedLength >= 0 ? claimedLength : static_cast<int64_t>(data.size())));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  AppendBigEndian(png, static_cast<uint32_t>(crc32(0, png.data() + start, static_cast<uInt>(png.size() - start))));
}

// A 1 x 1 RGBA picture whose image data is idat, stored as one chunk.
std::vector<uint8_t> OnePixelPng(const std::vector<uint8_t>& idat, int64_t claimedIdatLength = -1) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  AppendBigEndian(header, 1);
  AppendBigEndian(header, 1);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, no interlace
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", idat, claimedIdatLength);
  AppendChunk(png, "IEND", {});
  return png;
}

// The pixel's row (filter byte and RGBA) followed by inflatedBytes of zeros, deflated.
std::vector<uint8_t> Bomb(size_t inflatedBytes) {
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, Z_BEST_COMPRESSION), Z_OK);
  std::vector<uint8_t> in(1 << 20), out(1 << 16), deflated;
  in[1] = in[2] = in[3] = in[4] = 200;
  for (size_t left = inflatedBytes + 5;;) {
    const size_t take = std::min(left, in.size());
    left -= take;
    z.next_in = in.data();
    z.avail_in = static_cast<uInt>(take);
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      z.next_out = out.data();
      z.avail_out = static_cast<uInt>(out.size());
      deflate(&z, flush);
      deflated.insert(deflated.end(), out.data(), z.next_out);
    } while (z.avail_out == 0);
    std::fill(in.begin() + 1, in.begin() + 5, 0);
    if (left == 0) break;
  }
  deflateEnd(&z);
  return deflated;
}

int64_t PeakAddressSpaceBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmPeak:", 0) == 0) return std::stoll(line.substr(7)) * 1024;
  return -1;
}

// How many megabytes (at most 255) the address space of a child process grew by while it
// decoded bytes: a child starts its peak afresh, whatever this process once held.
int MegabytesTakenToDecode(const std::vector<uint8_t>& bytes) {
  const pid_t child = fork();
  if (child == 0) {
    const int64_t before = PeakAddressSpaceBytes();
    DecodePicture(bytes.data(), bytes.size(), kMaxPictureSide, nullptr);
    const int64_t after = PeakAddressSpaceBytes();
    _exit(before < 0 || after < 0 ? 255 : static_cast<int>(std::min<int64_t>((after - before) >> 20, 254)));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 255;
  return WEXITSTATUS(status);
}

TEST(PngBoundsTest, ClaimsAndStreamsBeyondThePictureTakeNoMemoryForThemselves) {
  const std::vector<uint8_t> bomb = Bomb(size_t{400} << 20);
  const std::vector<uint8_t> fewBytes(16, 0x78);
  const struct {
    const char* name;
    std::vector<uint8_t> png;
  } cases[] = {
      {"an image chunk claiming 1.1 GB", OnePixelPng(fewBytes, 1112350720)},
      {"a stream inflating to 400 MB", OnePixelPng(bomb)},
  };
  for (const auto& c : cases) EXPECT_LT(MegabytesTakenToDecode(c.png), 32) << c.name;

  // The picture the stream starts with is still read.
  const std::vector<uint8_t> plain = OnePixelPng(Bomb(0));
  const std::optional<Picture> picture = DecodePicture(plain.data(), plain.size(), kMaxPictureSide, nullptr);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->rgba.get()[0], 200);
  EXPECT_EQ(picture->rgba.get()[3], 200);
}

}  // namespace
}  // namespace mirq::gfx
