#include <gtest/gtest.h>

#include <limits>

#include "files/file_dump.h"
#include "json_check.h"
#include "library_images.h"

namespace mirq::test {
namespace {

using mirq_tool::DumpImage;
using mirq_tool::Node;

std::string Json(const std::vector<uint8_t>& image) {
  Node document;
  EXPECT_EQ(DumpImage(image, document), "");
  return PrintJson(document);
}

TEST(DumpOutput, MediaFileAsJsonAndAsText) {
  Node document;
  ASSERT_EQ(DumpImage(MediaFile(), document), "");
  EXPECT_EQ(PrintJson(document),
            "{\n"
            "  \"header\": {\n"
            "    \"file_type\": 6,\n"
            "    \"file_type_name\": \"FILE_MEDIA\",\n"
            "    \"magic_length\": 11,\n"
            "    \"magic\": \"ZRI_FILE_01\",\n"
            "    \"data_length\": 98,\n"
            "    \"preview_length\": 4,\n"
            "    \"preview_format\": \"BMP\",\n"
            "    \"identifier\": \"{1A2B-3C-4D-5E6F708192A3B4}\"\n"
            "  },\n"
            "  \"body\": {\n"
            "    \"picture_path\": \"images\\\\sea.jpg\"\n"
            "  }\n"
            "}\n");
  EXPECT_EQ(PrintText(document),
            "header:\n"
            "  file_type: 6 (FILE_MEDIA)\n"
            "  magic_length: 11\n"
            "  magic: \"ZRI_FILE_01\"\n"
            "  data_length: 98\n"
            "  preview_length: 4\n"
            "  preview_format: \"BMP\"\n"
            "  identifier: \"{1A2B-3C-4D-5E6F708192A3B4}\"\n"
            "body:\n"
            "  picture_path: \"images\\\\sea.jpg\"\n");
}

TEST(DumpOutput, JsonOfEveryFileTypeIsValid) {
  for (auto image : {EffectFile, ObjectFile, MaterialFile, PathFile, LightFile, MediaFile, FontFile}) {
    const std::string json = Json(image());
    EXPECT_TRUE(JsonCheck::Valid(json)) << json;
  }
}

TEST(DumpOutput, JsonStaysValidForAnyStringOrFloat) {
  Bytes path = Str(u"q\"b\\n\n\t\x01\x7f\xD800z\U0001F600");
  const std::string media = Json(LibraryFile(6, u"ZRI_FILE_01", path));
  EXPECT_TRUE(JsonCheck::Valid(media)) << media;
  EXPECT_NE(media.find(R"x("q\"b\\n\n\t\u0001\u007f)x" "\xEF\xBF\xBD" "z\U0001F600\""), std::string::npos) << media;

  Bytes body;
  body.i32(0).raw(Str(u"odd").data());
  for (float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                  -std::numeric_limits<float>::infinity(), 1e-45f, 3.4e38f, -0.0f})
    body.f32(v);
  for (int i = 6; i < 17; ++i) body.f32(0.1f);
  const std::string material = Json(LibraryFile(3, u"ZRM_FILE_01", body));
  EXPECT_TRUE(JsonCheck::Valid(material)) << material;
  EXPECT_NE(material.find(R"("diffuse": {"r": "nan", "g": "inf", "b": "-inf", "a": 1e-45})"), std::string::npos)
      << material;
  EXPECT_NE(material.find(R"("ambient": {"r": 3.4e+38, "g": -0, "b": 0.1, "a": 0.1})"), std::string::npos) << material;
}

TEST(DumpOutput, JsonCheckRefusesBrokenJson) {
  for (const char* broken : {"{", "{\"a\": 1,}", "[1 2]", "\"a\nb\"", "{\"a\": nan}", "01", "[1] [2]", "{a: 1}"})
    EXPECT_FALSE(JsonCheck::Valid(broken)) << broken;
  EXPECT_TRUE(JsonCheck::Valid("{\"a\": [1, -2.5e3, \"\\u00e9\", true, null, {}]}"));
}

}  // namespace
}  // namespace mirq::test
