// A conversion as the reading process hands it back: whole, it comes back as it was; cut short
// or with a count larger than its bytes, it is refused without allocating for the count.
#include <gtest/gtest.h>

#include <cstring>

#include "import/conversion_wire.h"

namespace mirq {
namespace {

ModelConversion Sample() {
  ModelConversion conversion;
  conversion.read = true;
  ObjectFileContent& content = conversion.content.emplace();
  content.meshName = L"Körper";
  content.renderFace = 1;
  content.skinned = true;
  ObjectFilePart part;
  part.materialName = L"Skin";
  part.material.Power = 12;
  part.texture = L"images\\skin.png";
  part.skinnedVertices.push_back({1, 2, 3, 0, 0, -1, 0.5f, 0.25f, 1, {0, 0, 0, 0}, {1, 0, 0, 0}});
  content.parts.push_back(part);
  content.parts.push_back({});
  content.boneFrames = {{{-1, {}}, {0, {}}}, {{-1, {}}, {0, {}}}};
  content.boneFrames[1][1].matrix._41 = 7;
  conversion.pictures.push_back({L"images\\skin.png", true, {0x89, 'P', 'N', 'G'}, {}});
  conversion.pictures.push_back({L"images\\wood.png", false, {}, "/models/maps/wood.png"});
  conversion.failure = L"The skin moves vertices with Äste";
  return conversion;
}

TEST(ConversionWire, AWholeConversionComesBackAsItWas) {
  const std::vector<uint8_t> bytes = EncodeConversion(Sample());
  const std::optional<ModelConversion> back = DecodeConversion(bytes);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->read);
  ASSERT_TRUE(back->content);
  const ObjectFileContent& content = *back->content;
  EXPECT_EQ(content.meshName, L"Körper");
  EXPECT_EQ(content.renderFace, 1);
  EXPECT_TRUE(content.skinned);
  ASSERT_EQ(content.parts.size(), 2u);
  EXPECT_EQ(content.parts[0].materialName, L"Skin");
  EXPECT_EQ(content.parts[0].material.Power, 12);
  EXPECT_EQ(content.parts[0].texture, L"images\\skin.png");
  ASSERT_EQ(content.parts[0].skinnedVertices.size(), 1u);
  EXPECT_EQ(std::memcmp(&content.parts[0].skinnedVertices[0], &Sample().content->parts[0].skinnedVertices[0],
                        sizeof(SkinVertex)),
            0);
  EXPECT_EQ(content.parts[1].materialName, L"material");
  ASSERT_EQ(content.boneFrames.size(), 2u);
  EXPECT_EQ(content.boneFrames[1][1].matrix._41, 7);
  ASSERT_EQ(back->pictures.size(), 2u);
  EXPECT_TRUE(back->pictures[0].embedded);
  EXPECT_EQ(back->pictures[0].bytes, (std::vector<uint8_t>{0x89, 'P', 'N', 'G'}));
  EXPECT_FALSE(back->pictures[1].embedded);
  EXPECT_EQ(back->pictures[1].file, "/models/maps/wood.png");
  EXPECT_EQ(back->failure, L"The skin moves vertices with Äste");

  ModelConversion unread;
  const std::optional<ModelConversion> none = DecodeConversion(EncodeConversion(unread));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->read);
  EXPECT_FALSE(none->content);
  EXPECT_TRUE(none->failure.empty());
}

TEST(ConversionWire, DamagedBytesAreRefused) {
  const std::vector<uint8_t> bytes = EncodeConversion(Sample());
  for (size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(DecodeConversion(std::span(bytes).first(cut))) << cut;
  std::vector<uint8_t> longer = bytes;
  longer.push_back(0);
  EXPECT_FALSE(DecodeConversion(longer));
  // The mesh name's length, just after the two flags, made huge.
  std::vector<uint8_t> huge = bytes;
  const uint64_t count = uint64_t{1} << 60;
  std::memcpy(huge.data() + 2, &count, sizeof(count));
  EXPECT_FALSE(DecodeConversion(huge));
}

}  // namespace
}  // namespace mirq
