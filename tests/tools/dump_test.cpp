#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "files/byte_reader.h"
#include "files/file_dump.h"
#include "json_check.h"
#include "library_images.h"

namespace mirq::test {
namespace {

using mirq_tool::DumpFile;
using mirq_tool::DumpImage;
using mirq_tool::Node;

Node Dumped(const std::vector<uint8_t>& bytes) {
  Node document;
  EXPECT_EQ(DumpImage(bytes, document), "");
  return document;
}

std::vector<std::string> RecordNames(const Node& list) {
  std::vector<std::string> names;
  for (const Node& record : list.children) names.push_back(record.find("record")->text);
  return names;
}

struct Sample {
  const char* name;
  std::vector<uint8_t> (*image)();
  const char* enumerator;
  const char* magic;
  const char* previewFormat;
};

const Sample kSamples[] = {
    {"effect", EffectFile, "FILE_EFFECT", "MIRQ_FILE_01", "GIF"},
    {"object", ObjectFile, "FILE_OBJECT", "ZRO_FILE_01", "PNG"},
    {"material", MaterialFile, "FILE_MATERIAL", "ZRM_FILE_01", "PNG"},
    {"path", PathFile, "FILE_PATH", "ZRP_FILE_01", "PNG"},
    {"light", LightFile, "FILE_LIGHT", "ZRL_FILE_01", "PNG"},
    {"media", MediaFile, "FILE_MEDIA", "ZRI_FILE_01", "BMP"},
    {"font", FontFile, "FILE_FONT", "ZRF_FILE_01", "PNG"},
};

TEST(Dump, HeaderOfEveryFileType) {
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const std::vector<uint8_t> image = sample.image();
    const Node document = Dumped(image);
    const Node& header = At(document, "header");
    EXPECT_EQ(At(header, "file_type").text, sample.enumerator);
    EXPECT_EQ(At(header, "magic").text, sample.magic);
    EXPECT_EQ(At(header, "preview_format").text, sample.previewFormat);
    const bool object = std::string(sample.name) == "object";
    const bool font = std::string(sample.name) == "font";
    // The data length counts from after itself to the end of the file.
    const size_t beforeContent = 4 + 4 + 2 * std::string(sample.magic).size() + 4;
    if (!object) {
      EXPECT_EQ(At(header, "data_length").integer, static_cast<int64_t>(image.size() - beforeContent));
    }
    EXPECT_EQ(header.find("data_length") == nullptr, object);
    EXPECT_EQ(header.find("identifier") == nullptr, font);
    if (!font) {
      EXPECT_EQ(At(header, "identifier").text, "{1A2B-3C-4D-5E6F708192A3B4}");
    }
    EXPECT_EQ(document.find("trailing_bytes"), nullptr);
    EXPECT_EQ(At(document, "body").find("unparsed_bytes"), nullptr);
  }
}

TEST(Dump, FileIsRecognisedByTypeAndMagicNotByName) {
  TempDir dir;
  const auto path = dir.write("effect/misnamed.ZRO", PathFile());
  Node document;
  EXPECT_EQ(DumpFile(path, document), "");
  EXPECT_EQ(At(document, "header/file_type").text, "FILE_PATH");
}

TEST(Dump, PreviewFormatBySignature) {
  const struct {
    std::vector<uint8_t> preview;
    const char* format;
  } cases[] = {
      {kPng, "PNG"}, {{'G', 'I', 'F', '8', '7', 'a'}, "GIF"}, {{'G', 'I', 'F', '8', '9', 'a'}, "GIF"},
      {{'B', 'M'}, "BMP"}, {{}, "none"}, {{'G', 'I', 'F'}, "unknown"}, {{0x89, 'P', 'N'}, "unknown"},
  };
  for (const auto& c : cases) {
    const Node document = Dumped(LibraryFile(6, u"ZRI_FILE_01", Str(u"x"), c.preview));
    EXPECT_EQ(At(document, "header/preview_format").text, c.format);
    EXPECT_EQ(At(document, "header/preview_length").integer, static_cast<int64_t>(c.preview.size()));
  }
}

TEST(Dump, TracksShowStaticValueOrKeys) {
  const Node document = Dumped(PathFile());
  const Node& path = At(document, "body/path");
  EXPECT_EQ(At(path, "state").text, "PATH_FRAME");
  EXPECT_EQ(At(path, "count").integer, 3);
  EXPECT_EQ(At(path, "length").integer, 4 + 4 + 3 * 44);
  const Node& keys = At(path, "keys");
  ASSERT_EQ(keys.children.size(), 3u);
  EXPECT_EQ(At(keys, "1/frame").integer, 50);
  EXPECT_EQ(At(keys, "1/value/position/x").real, 5.0f);
  EXPECT_EQ(At(keys, "2/value/scale/z").real, 1.0f);
  EXPECT_EQ(At(keys, "2/value/reserved").integer, 0);

  const Node& centre = At(document, "body/central_position");
  EXPECT_EQ(At(centre, "state").text, "PATH_NONE");
  EXPECT_EQ(centre.find("keys"), nullptr);
  EXPECT_EQ(At(centre, "value/y").real, 1.0f);
}

TEST(Dump, KeyCountOfZeroOrLessHasNoKeysAndUnknownStateKeepsItsBytes) {
  Bytes body;
  body.raw(Record(Bytes().i32(1).i32(-3)).data()).raw(Record(Bytes().i32(7).f32(1).f32(2)).data());
  const Node document = Dumped(LibraryFile(4, u"ZRP_FILE_01", body));
  EXPECT_EQ(At(document, "body/path/count").integer, -3);
  EXPECT_TRUE(At(document, "body/path/keys").children.empty());
  EXPECT_EQ(At(document, "body/central_position/state").integer, 7);
  EXPECT_EQ(At(document, "body/central_position/state").text, "");
  EXPECT_EQ(At(document, "body/central_position/unparsed_bytes").integer, 8);
}

TEST(Dump, EffectFileNestsItsRecords) {
  const Node document = Dumped(EffectFile());
  const Node& records = At(document, "body/records");
  EXPECT_EQ(At(document, "body/use_lights").integer, 1);
  EXPECT_EQ(RecordNames(records), (std::vector<std::string>{"information", "camera", "unknown", "light", "object"}));

  const Node& info = At(records, "0");
  EXPECT_EQ(At(info, "tag").integer, 14);
  EXPECT_EQ(At(info, "category").integer, 3);
  EXPECT_EQ(At(info, "identifier").integer, 4000);
  EXPECT_EQ(At(info, "stored_name").text, "Curl");
  EXPECT_EQ(At(info, "description").text, "页\U0001F600");
  EXPECT_EQ(At(info, "time_sensitivity").integer, 1);

  const Node& camera = At(records, "1");
  EXPECT_EQ(RecordNames(At(camera, "records")), (std::vector<std::string>{"view_area", "camera_light", "transform"}));
  EXPECT_EQ(At(camera, "records/0/value").real, 0.7853982f);
  EXPECT_EQ(At(camera, "records/1/value/blue").integer, 255);
  EXPECT_EQ(At(camera, "records/2/path/keys/1/value/position/x").real, 10.0f);
  EXPECT_EQ(At(camera, "records/2/central_position/value/z").real, 3.0f);

  const Node& light = At(records, "3");
  EXPECT_EQ(At(light, "name").text, "key");
  EXPECT_EQ(At(light, "light_type").text, "LIGHT_SPOT");
  EXPECT_EQ(At(light, "cone_angle/value").real, 45.0f);

  const Node& object = At(records, "4");
  EXPECT_EQ(At(object, "kind").integer, 1);
  EXPECT_EQ(At(object, "source_path").text, "object\\Plane.ZRO");
  EXPECT_EQ(At(object, "parent_index").integer, -1);
  EXPECT_EQ(At(object, "child_indices/1").integer, 2);
  EXPECT_EQ(At(object, "render_face").text, "RENDER_FRONT");
  EXPECT_EQ(RecordNames(At(object, "records")),
            (std::vector<std::string>{"material", "transform", "alpha", "shape_effect", "unknown"}));
  EXPECT_EQ(At(object, "records/2/value").real, 0.5f);

  const Node& material = At(object, "records/0");
  EXPECT_EQ(At(material, "material_type").text, "MATERIAL_TEXTURE");
  EXPECT_EQ(At(material, "current_material/specular/g").real, 0.5f);
  EXPECT_EQ(At(material, "texture/texture_path").text, "images\\sea.png");
  EXPECT_EQ(RecordNames(At(material, "records")),
            (std::vector<std::string>{"transform", "cut_out", "render_face", "filter", "colours"}));
  EXPECT_EQ(At(material, "records/1/value/right").real, 50.0f);
  EXPECT_EQ(At(material, "records/2/render_face").text, "RENDER_BOTH");
  EXPECT_EQ(At(material, "records/3/type").text, "FX_GREY_SHADE");
  EXPECT_EQ(At(material, "records/3/progress_control").integer, 1);
  EXPECT_EQ(At(material, "records/4/specular_colour/value/green").integer, 128);
  EXPECT_EQ(At(material, "records/4/power/value").real, 12.0f);

  const Node& ripple = At(object, "records/3");
  EXPECT_EQ(At(ripple, "type").text, "FX_RIPPLE");
  EXPECT_EQ(At(ripple, "centre/value/x").real, 0.5f);
  EXPECT_EQ(At(ripple, "progress/keys/1/frame").integer, 100);
  EXPECT_EQ(ripple.find("unparsed_bytes"), nullptr);
}

TEST(Dump, UnknownTagShowsTagAndLengthAndIsSkipped) {
  const Node document = Dumped(EffectFile());
  const Node& unknown = At(document, "body/records/2");
  EXPECT_EQ(At(unknown, "tag").integer, 99);
  EXPECT_EQ(At(unknown, "length").integer, 8);
  EXPECT_EQ(At(document, "body/records/3/name").text, "key");  // the next record reads on
  const Node& inner = At(document, "body/records/4/records/4");
  EXPECT_EQ(At(inner, "tag").integer, 42);
  EXPECT_EQ(At(inner, "length").integer, 4);
}

TEST(Dump, EmbeddedFileTableAndBytesAfterTheContent) {
  auto build = [](int32_t offset) {
    Bytes body;
    body.i32(0).raw(Tagged(15, Bytes().i32(1).i32(2).i32(offset).i32(4)).data());
    std::vector<uint8_t> file = LibraryFile(1, u"MIRQ_FILE_01", body);
    file.insert(file.end(), {'Z', 'R', 'O', '!'});
    return file;
  };
  const std::vector<uint8_t> sized = build(0);
  const Node document = Dumped(build(static_cast<int32_t>(sized.size() - 4)));
  EXPECT_EQ(At(document, "body/records/0/record").text, "embedded_files");
  EXPECT_EQ(At(document, "body/records/0/entries/0/kind").text, "object file");
  EXPECT_EQ(At(document, "body/records/0/entries/0/offset").integer, static_cast<int64_t>(sized.size() - 4));
  EXPECT_EQ(At(document, "embedded_bytes").integer, 4);

  Node outside;
  EXPECT_NE(DumpImage(build(static_cast<int32_t>(sized.size() - 3)), outside).find("lies outside the file"),
            std::string::npos);
}

TEST(Dump, MainFieldsOfTheOtherFileTypes) {
  const Node object = Dumped(ObjectFile());
  EXPECT_EQ(At(object, "body/render_face").text, "RENDER_FRONT");
  EXPECT_EQ(At(object, "body/material_count").integer, 1);
  const Node& mesh = At(object, "body/records/0");
  EXPECT_EQ(At(mesh, "record").text, "mesh");
  EXPECT_EQ(At(mesh, "mesh_name").text, "Plane");
  EXPECT_EQ(At(mesh, "parts/0/texture_file").text, "plane.png");
  const Node& vertices = At(mesh, "parts/0/vertices");
  EXPECT_EQ(vertices.rowWidth, 8u);
  ASSERT_EQ(vertices.floats.size(), 24u);
  EXPECT_EQ(vertices.floats[8], 10.0f);
  EXPECT_EQ(At(object, "body/records/1/record").text, "transform");

  const Node material = Dumped(MaterialFile());
  EXPECT_EQ(At(material, "body/material_type").text, "MATERIAL_TEXTURE");
  EXPECT_EQ(At(material, "body/material_name").text, "gold");
  EXPECT_EQ(At(material, "body/current_material/power").real, 0.25f);
  EXPECT_EQ(At(material, "body/texture_path").text, "images\\gold.png");

  const Node light = Dumped(LightFile());
  EXPECT_EQ(At(light, "body/name").text, "fill");
  EXPECT_EQ(At(light, "body/light_type").text, "LIGHT_POINT");
  EXPECT_EQ(At(light, "body/path/value/position/x").real, 2.0f);
  EXPECT_EQ(At(light, "body/colour/keys/1/value/blue").integer, 255);
  EXPECT_EQ(At(light, "body/cone_softness/value").real, 50.0f);

  EXPECT_EQ(At(Dumped(MediaFile()), "body/picture_path").text, "images\\sea.jpg");

  const Node font = Dumped(FontFile());
  EXPECT_EQ(At(font, "body/text").text, "Hi");
  EXPECT_EQ(At(font, "body/oblique").integer, 1);
  EXPECT_EQ(At(font, "body/out").real, 0.03f);
  EXPECT_EQ(At(font, "body/font_flag").integer, 1);
  EXPECT_EQ(At(font, "body/records/0/record").text, "font_effect");
  EXPECT_EQ(At(font, "body/records/0/type").text, "FX_FONT");
  EXPECT_EQ(At(font, "body/records/0/ext/value").real, 0.02f);
}

TEST(Dump, BytesLeftInsideAndAfterTheContentAreShown) {
  Bytes body = Str(u"a.jpg");
  body.u32(0xDEAD);
  std::vector<uint8_t> file = LibraryFile(6, u"ZRI_FILE_01", body);
  file.push_back(1);
  const Node document = Dumped(file);
  EXPECT_EQ(At(document, "body/unparsed_bytes").integer, 4);
  EXPECT_EQ(At(document, "trailing_bytes").integer, 1);
}

// Every cut of every sample file fails with the file's name and a reason, except the cuts of an
// object file at a record boundary, which leave a valid file.
TEST(Dump, EveryTruncationFailsNamingTheFile) {
  TempDir dir;
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    const std::vector<uint8_t> image = sample.image();
    std::vector<size_t> valid;
    if (std::string(sample.name) == "object")
      valid = {image.size() - TransformRecord().size() - MeshRecord().size(), image.size() - TransformRecord().size()};
    for (size_t cut = 0; cut < image.size(); ++cut) {
      const auto path = dir.write(std::string("cut.") + sample.name, std::vector<uint8_t>(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(cut)));
      Node document;
      const std::string error = DumpFile(path, document);
      if (std::find(valid.begin(), valid.end(), cut) != valid.end()) {
        EXPECT_EQ(error, "") << cut;
        continue;
      }
      EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << cut << ": " << error;
      EXPECT_GT(error.size(), path.string().size() + 2) << cut;
      EXPECT_EQ(error.find('\n'), std::string::npos) << cut;
    }
  }
}

TEST(Dump, CorruptFilesAreRefusedBeforeAllocating) {
  Bytes hugeKeys;
  hugeKeys.raw(Record(Bytes().i32(1).i32(0x7FFFFFFF)).data()).raw(StaticRecord(D3DXVECTOR3{}).data());
  Bytes hugeVertices;
  hugeVertices.i32(2).i32(0);
  Bytes mesh;
  mesh.i32(0).raw(Str(u"m").data()).i32(1).raw(Str(u"").data());
  for (int i = 0; i < 17; ++i) mesh.f32(0);
  mesh.raw(Str(u"").data()).i32(0x7FFFFFFF);
  hugeVertices.raw(Tagged(4, mesh).data());
  Bytes hugeBones;
  hugeBones.i32(2).i32(0);
  Bytes skinned;
  skinned.i32(1).raw(Str(u"m").data()).i32(1).raw(Str(u"").data());
  for (int i = 0; i < 17; ++i) skinned.f32(0);
  skinned.raw(Str(u"").data()).i32(0).i32(0x10000).i32(0x10000);
  hugeBones.raw(Tagged(4, skinned).data());
  Bytes longTrack = Str(u"l");
  longTrack.i32(0).u32(1000).i32(0);
  Bytes children = Bytes().i32(0);
  Bytes object;
  object.raw(Str(u"o").data()).i32(1).i32(0).i32(-1).i32(0).i32(0x7FFFFFFF);
  children.u32(3).i32(1).raw(Record(object).data());
  std::vector<uint8_t> longData = MediaFile();
  longData.resize(longData.size() - 1);

  const struct {
    const char* name;
    std::vector<uint8_t> image;
    const char* reason;
  } cases[] = {
      {"unknown type", LibraryFile(9, u"ZRI_FILE_01", Str(u"x")), "not a library file: file type 9"},
      {"magic of another type", LibraryFile(2, u"ZRM_FILE_01", Str(u"x")), "does not belong to FILE_OBJECT"},
      {"generic type", LibraryFile(0, u"ZR_FILE_01", Str(u"x")), "file type 0"},
      {"endless magic", Bytes().i32(6).i32(0x7FFFFFFF).data(), "magic length 2147483647"},
      {"key count", LibraryFile(4, u"ZRP_FILE_01", hugeKeys), "key count 2147483647"},
      {"string count", LibraryFile(6, u"ZRI_FILE_01", Bytes().i32(0x40000000)), "picture_path"},
      {"negative string count", LibraryFile(6, u"ZRI_FILE_01", Bytes().i32(-2)), "picture_path is negative"},
      {"preview length", Bytes().i32(6).u16string(u"ZRI_FILE_01").u32(4).i32(0x7FFFFFFF).data(), "preview length"},
      {"data length", longData, "data length"},
      {"vertex count", LibraryFile(2, u"ZRO_FILE_01", hugeVertices), "vertex count 2147483647"},
      {"bone frames", LibraryFile(2, u"ZRO_FILE_01", hugeBones), "bone count 65536"},
      {"track past its record", LibraryFile(5, u"ZRL_FILE_01", longTrack), "track record of 1000 bytes"},
      {"child count", LibraryFile(1, u"MIRQ_FILE_01", children), "child count 2147483647"},
      {"cut tag", LibraryFile(2, u"ZRO_FILE_01", Bytes().i32(2).i32(0).raw({4, 0})), "record tag"},
  };
  for (const auto& c : cases) {
    Node document;
    const std::string error = DumpImage(c.image, document);
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(Dump, TextShowsWhatWasReadBeforeAFault) {
  Bytes body = Str(u"fill");
  body.i32(1).raw(StaticRecord(Moved(2)).data()).u32(1000).i32(0);
  Node document;
  EXPECT_NE(DumpImage(LibraryFile(5, u"ZRL_FILE_01", body), document), "");
  const std::string text = PrintText(document);
  EXPECT_NE(text.find("name: \"fill\""), std::string::npos) << text;
  EXPECT_NE(text.find("light_type: 1 (LIGHT_POINT)"), std::string::npos) << text;
  EXPECT_NE(text.find("reserved: 0}"), std::string::npos) << text;
}

TEST(Dump, Utf16BecomesUtf8) {
  const struct {
    std::vector<uint8_t> units;
    std::string utf8;
  } cases[] = {
      {{'A', 0}, "A"},
      {{0x75, 0x98}, "页"},
      {{0x3D, 0xD8, 0x00, 0xDE}, "\U0001F600"},             // a surrogate pair
      {{0x3D, 0xD8, 'A', 0}, "\xEF\xBF\xBD" "A"},            // a high surrogate alone
      {{0x00, 0xDE}, "\xEF\xBF\xBD"},                       // a low surrogate alone
      {{0x3D, 0xD8}, "\xEF\xBF\xBD"},                       // a pair cut short
  };
  for (const auto& c : cases) EXPECT_EQ(mirq_tool::Utf16ToUtf8(c.units), c.utf8);
}

}  // namespace
}  // namespace mirq::test
