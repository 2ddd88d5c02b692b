// Checks the start of a library file the engine saved without a device: type, magic, a data
// length covering the rest, an empty preview and a fresh identifier. Gives where the body
// starts, or 0 after reporting what was wrong.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace mirq::test {

inline size_t SavedBodyStart(const std::vector<uint8_t>& bytes, int32_t fileType, const std::u16string& magic) {
  Bytes head = Bytes().i32(fileType).u16string(magic);
  if (bytes.size() <= head.size() + 12) {
    ADD_FAILURE() << "the file ends inside its header";
    return 0;
  }
  EXPECT_TRUE(std::equal(head.data().begin(), head.data().end(), bytes.begin()));
  size_t at = head.size();
  auto word = [&](size_t offset) {
    return static_cast<uint32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                 bytes[offset + 3] << 24);
  };
  EXPECT_EQ(word(at), bytes.size() - at - 4);  // data length: everything after the field
  EXPECT_EQ(word(at + 4), 0u);                 // preview length
  uint32_t idUnits = word(at + 8);
  EXPECT_GE(idUnits, 13u);
  EXPECT_LE(idUnits, 37u);
  EXPECT_EQ(bytes[at + 12], '{');
  return at + 12 + 2 * idUnits;
}

}  // namespace mirq::test
