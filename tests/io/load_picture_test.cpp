#include <gtest/gtest.h>

#include <memory>

#include "mirq/CMirqInf.h"
#include "support/test_support.h"

namespace {

using mirq::test::ApplicationFolderScope;
using mirq::test::Bytes;
using mirq::test::MessageRecorder;
using mirq::test::TempDir;

const std::vector<uint8_t> kPicture = {0x89, 'P', 'N', 'G', 1, 2, 3};

Bytes Header(int32_t type, const std::u16string& magic) { return Bytes().i32(type).u16string(magic); }

struct Loaded {
  long result;
  std::vector<uint8_t> bytes;
  int length;
};

Loaded Load(const wchar_t* path) {
  void* picture = nullptr;
  int length = -1;
  long result = getMirq()->LoadPicture(path, &picture, length);
  std::unique_ptr<uint8_t[]> owned(static_cast<uint8_t*>(picture));
  Loaded loaded{result, {}, length};
  if (result == S_OK) loaded.bytes.assign(owned.get(), owned.get() + length);
  return loaded;
}

TEST(LoadPicture, ReadsThePreviewOfEveryFileType) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  struct Case {
    int32_t type;
    std::u16string magic;
  };
  const Case cases[] = {{1, u"MIRQ_FILE_01"}, {3, u"ZRM_FILE_01"}, {4, u"ZRP_FILE_01"},
                        {5, u"ZRL_FILE_01"}, {6, u"ZRI_FILE_01"}, {7, u"ZRF_FILE_01"}};
  for (const Case& c : cases) {
    dir.write("f.bin", Header(c.type, c.magic).i32(1234).i32(7).raw(kPicture).i32(99).data());
    Loaded loaded = Load(L"f.bin");
    EXPECT_EQ(loaded.result, S_OK) << c.type;
    EXPECT_EQ(loaded.bytes, kPicture) << c.type;
  }
}

TEST(LoadPicture, ObjectFilesHaveNoDataLengthBeforeThePreview) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("object/Basic/box.ZRO", Header(2, u"ZRO_FILE_01").i32(7).raw(kPicture).data());
  Loaded loaded = Load(L"object\\Basic\\box.ZRO");
  EXPECT_EQ(loaded.result, S_OK);
  EXPECT_EQ(loaded.bytes, kPicture);
}

TEST(LoadPicture, EmptyPreviewIsASuccessOfLengthZero) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("e.MIRQ", Header(1, u"MIRQ_FILE_01").i32(0).i32(0).data());
  Loaded loaded = Load(L"e.MIRQ");
  EXPECT_EQ(loaded.result, S_OK);
  EXPECT_EQ(loaded.length, 0);
}

TEST(LoadPicture, RejectsWrongPairsTruncationAndOverlongLengthsWithoutMessages) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  MessageRecorder messages;
  const std::vector<uint8_t> files[] = {
      Header(2, u"ZRM_FILE_01").i32(7).raw(kPicture).data(),           // object type, material magic
      Header(0, u"ZR_FILE_01").i32(0).i32(0).data(),                   // generic type is never a file
      Header(9, u"ZRF_FILE_01").i32(0).i32(0).data(),                  // unknown type
      Header(3, u"ZRM_FILE_01").i32(0).i32(0x7FFFFFF0).raw(kPicture).data(),  // preview longer than the file
      Header(3, u"ZRM_FILE_01").i32(0).i32(-5).data(),                 // negative length
      Header(3, u"ZRM_FILE_01").data(),                                // ends before the data length
      Bytes().i32(3).i32(0x40000000).data(),                           // magic length beyond the file
      {},
  };
  for (size_t i = 0; i < std::size(files); ++i) {
    dir.write("bad.bin", files[i]);
    Loaded loaded = Load(L"bad.bin");
    EXPECT_EQ(loaded.result, E_FAIL) << i;
    EXPECT_EQ(loaded.length, 0) << i;
  }
  EXPECT_TRUE(messages.messages().empty());
}

TEST(LoadPicture, MissingFileShowsThePathUnderCouldNotOpen) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  MessageRecorder messages;
  Loaded loaded = Load(L"material\\none.ZRM");
  EXPECT_EQ(loaded.result, E_FAIL);
  EXPECT_EQ(loaded.length, 0);
  EXPECT_EQ(messages.messages(), std::vector<std::wstring>{L"couldn't open|material\\none.ZRM"});
}

}  // namespace
