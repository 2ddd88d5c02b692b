#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "scene/transform_core.h"
#include "support/track_bytes.h"
#include "support/saved_header.h"

namespace mirq {
namespace {

using test::Bytes;
using test::KeyedRecord;
using test::StaticRecord;

_TransformDataParams Key(float x, float turn, float scale) {
  _TransformDataParams t;
  t.position = {x, 1, 2};
  t.rotation = {0, turn, 0};
  t.scale = {scale, scale, 1};
  return t;
}

// A node with a keyed path and a static central position, and the records it is made of.
class PathNode : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::Load(node.Path(), pathRecord.data()));
    ASSERT_EQ(node.CentralPosition().SetValue({0.5f, 0, -1}, 0), 0);
  }

  Bytes pathRecord = KeyedRecord<_TransformDataParams>({{0, Key(0, 0, 1)}, {60, Key(3, 1.5f, 2)}, {100, Key(-4, 3, 1)}});
  Bytes centreRecord = StaticRecord(D3DXVECTOR3(0.5f, 0, -1));
  CTransformCore node;
};

void ExpectSameTracks(const CTransformCore& a, const CTransformCore& b) {
  EXPECT_EQ(test::Saved(a.Path()), test::Saved(b.Path()));
  EXPECT_EQ(test::Saved(a.CentralPosition()), test::Saved(b.CentralPosition()));
}

TEST_F(PathNode, RecordIsTagLengthAndBothTracks) {
  FileHandle file = test::EmptyFile();
  BinaryWriter out(file.get());
  ASSERT_EQ(node.SaveTransformRecord(out), 0);
  Bytes tracks = Bytes().raw(pathRecord.data()).raw(centreRecord.data());
  EXPECT_EQ(test::Contents(file.get()),
            Bytes().i32(1).u32(static_cast<uint32_t>(tracks.size())).raw(tracks.data()).data());
}

TEST_F(PathNode, RecordReadsBackAfterItsTag) {
  Bytes record = Bytes().u32(static_cast<uint32_t>(pathRecord.size() + centreRecord.size()))
                     .raw(pathRecord.data())
                     .raw(centreRecord.data());
  CTransformCore loaded;
  FileHandle file = test::FileWith(record.data());
  BinaryReader in(file.get());
  ASSERT_EQ(loaded.LoadTransformRecord(in), 0);
  EXPECT_EQ(in.remaining(), 0u);
  ExpectSameTracks(loaded, node);
}

TEST_F(PathNode, BrokenRecordsChangeNeitherTrack) {
  uint32_t whole = static_cast<uint32_t>(pathRecord.size() + centreRecord.size());
  std::vector<uint8_t> centreCut = centreRecord.data();
  centreCut.pop_back();
  const Bytes broken[] = {
      Bytes().u32(whole).raw(pathRecord.data()).raw(centreCut),                 // truncated
      Bytes().u32(whole + 4).raw(pathRecord.data()).raw(centreRecord.data()).i32(0),  // longer than its tracks
      Bytes().u32(whole - 4).raw(pathRecord.data()).raw(centreRecord.data()),   // shorter than its tracks
  };
  for (const Bytes& record : broken) {
    CTransformCore target;
    target.CreatePathFrame(20);
    CTransformCore before(target);
    FileHandle file = test::FileWith(record.data());
    BinaryReader in(file.get());
    EXPECT_EQ(target.LoadTransformRecord(in), E_FAIL);
    ExpectSameTracks(target, before);
  }
}

class PathFile : public PathNode {
 protected:
  std::filesystem::path FileNamed(const char* name) const { return dir.path() / name; }
  std::vector<uint8_t> Read(const char* name) const {
    std::ifstream in(FileNamed(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  test::MessageRecorder messages;
};

TEST_F(PathFile, SavedFileHasTheHeaderAnEmptyPreviewAndBothTracks) {
  ASSERT_EQ(node.SaveTransformFile(L"path\\walk.ZRP"), E_FAIL);  // no such folder
  ASSERT_EQ(messages.messages().size(), 1u);
  EXPECT_NE(messages.messages()[0].find(L"path/walk.ZRP: No such file or directory"), std::wstring::npos);
  std::filesystem::create_directory(dir.path() / "path");
  ASSERT_EQ(node.SaveTransformFile(L"path\\walk.ZRP"), 0);
  std::vector<uint8_t> bytes = Read("path/walk.ZRP");

  size_t bodyStart = test::SavedBodyStart(bytes, FILE_PATH, u"ZRP_FILE_01");
  ASSERT_GT(bodyStart, 0u);
  std::vector<uint8_t> tracks(bytes.begin() + static_cast<std::ptrdiff_t>(bodyStart), bytes.end());
  EXPECT_EQ(tracks, Bytes().raw(pathRecord.data()).raw(centreRecord.data()).data());
  EXPECT_EQ(messages.messages().size(), 1u);  // the save that worked says nothing
}

TEST_F(PathFile, LoadsWhatWasSavedIntoAnotherNode) {
  ASSERT_EQ(node.SaveTransformFile(L"walk.ZRP"), 0);
  CTransformCore other;
  ASSERT_EQ(other.LoadTransformFile(L"walk.ZRP"), 0);
  ExpectSameTracks(other, node);
  EXPECT_TRUE(messages.messages().empty());
}

TEST_F(PathFile, LoadSkipsAPreviewPictureBySize) {
  Bytes file = Bytes().i32(FILE_PATH).u16string(u"ZRP_FILE_01").u32(0).i32(3).raw({0x89, 'P', 'N'})
                   .u16string(u"{1-2-3-4}").raw(pathRecord.data()).raw(centreRecord.data());
  dir.write("walk.ZRP", file.data());
  CTransformCore other;
  ASSERT_EQ(other.LoadTransformFile(L"walk.ZRP"), 0);
  ExpectSameTracks(other, node);
}

TEST_F(PathFile, StaticPathIsNotSavedAndNoFileAppears) {
  CTransformCore still;
  EXPECT_EQ(still.SaveTransformFile(L"still.ZRP"), E_FAIL);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(PathFile, MissingFileSaysCouldNotOpen) {
  EXPECT_EQ(node.LoadTransformFile(L"none.ZRP"), E_FAIL);
  EXPECT_THAT(messages.messages(), ::testing::ElementsAre(L"|couldn't open"));
}

struct BadFileCase {
  const char* name;
  Bytes bytes;
};

class BadPathFile : public PathFile, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadPathFile, SaysNotZrpFileAndKeepsTheTracks) {
  CTransformCore before(node);
  dir.write("bad.ZRP", GetParam().bytes.data());
  EXPECT_EQ(node.LoadTransformFile(L"bad.ZRP"), E_FAIL);
  EXPECT_THAT(messages.messages(), ::testing::ElementsAre(L"|not zrp file"));
  ExpectSameTracks(node, before);
}

Bytes WithSignature(int32_t type, const std::u16string& magic) {
  return Bytes().i32(type).u16string(magic).u32(0).i32(0).u16string(u"{1-2-3-4}").raw(
      KeyedRecord<_TransformDataParams>({{0, Key(1, 0, 1)}, {100, Key(2, 0, 1)}}).data()).raw(
      StaticRecord(D3DXVECTOR3()).data());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadPathFile,
    ::testing::Values(BadFileCase{"lightFile", WithSignature(FILE_LIGHT, u"ZRL_FILE_01")},
                      BadFileCase{"wrongMagic", WithSignature(FILE_PATH, u"ZRM_FILE_01")},
                      BadFileCase{"lowerCaseMagic", WithSignature(FILE_PATH, u"zrp_file_01")},
                      BadFileCase{"empty", Bytes()},
                      BadFileCase{"hugePreview", Bytes().i32(FILE_PATH).u16string(u"ZRP_FILE_01").u32(0).i32(0x7FFFFFF0)},
                      BadFileCase{"noCentralPosition",
                                  Bytes().i32(FILE_PATH).u16string(u"ZRP_FILE_01").u32(0).i32(0).u16string(u"{1}").raw(
                                      KeyedRecord<_TransformDataParams>({{0, Key(1, 0, 1)}}).data())}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace mirq
