#include "io/file_header.h"

#include <gtest/gtest.h>

#include <regex>

#include "platform/text.h"

namespace mirq {
namespace {

TEST(Identifier, PrintsFieldsWithoutLeadingZeros) {
  std::array<uint8_t, 16> guid = {0x00, 0x00, 0xAB, 0xCD, 0x00, 0x01, 0x0F, 0x00,
                                  0x00, 0x01, 0xA0, 0x0B, 0xFF, 0x10, 0x02, 0x03};
  EXPECT_EQ(FormatIdentifier(guid), L"{ABCD-1-F00-01A0BFF1023}");
}

TEST(Identifier, FreshIdentifiersDifferAndHaveTheShape) {
  std::wstring a = NewIdentifier(), b = NewIdentifier();
  EXPECT_NE(a, b);
  EXPECT_LE(a.size(), 37u);
  EXPECT_TRUE(std::regex_match(WideToUtf8(a), std::regex(R"(\{[0-9A-F]{1,8}-[0-9A-F]{1,4}-[0-9A-F]{1,4}-[0-9A-F]{8,16}\})")));
}

TEST(Signature, AcceptsOnlyEachTypeWithItsOwnMagic) {
  EXPECT_TRUE(IsValidSignature(FILE_EFFECT, u"MIRQ_FILE_01"));
  EXPECT_TRUE(IsValidSignature(FILE_FONT, u"ZRF_FILE_01"));
  EXPECT_FALSE(IsValidSignature(FILE_OBJECT, u"ZRM_FILE_01"));
  EXPECT_FALSE(IsValidSignature(FILE_GENERIC, u"ZR_FILE_01"));
  EXPECT_FALSE(IsValidSignature(8, u"ZRF_FILE_01"));
  EXPECT_EQ(MagicString(-1), nullptr);
}

}  // namespace
}  // namespace mirq
