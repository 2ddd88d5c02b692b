#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cwchar>
#include <string>
#include <vector>

#include "library_fixture.h"

namespace mirq::test {
namespace {

using ::testing::ElementsAre;

const std::vector<std::string> kCategories = {"effect/", "object/", "material/", "path/", "light/", "media/"};

std::wstring Line(const _EffectFileItem& item) {
  return std::wstring(item.IsFolder ? L"folder " : L"file ") + item.Name + L" " + item.Path;
}

std::vector<std::wstring> Lines(const _EffectFile& record) {
  std::vector<std::wstring> lines;
  for (const _EffectFileItem& item : record.Items) lines.push_back(Line(item));
  return lines;
}

class Catalogue : public LibraryTest {
 protected:
  void SetUp() override { Make(kCategories); }
};

TEST_F(Catalogue, ListsUserFoldersAndTheirFilesOfTheKindInNameOrder) {
  Make({"effect/Wipes/Curl.MIRQ", "effect/Wipes/notes.txt", "effect/Wipes/a.b.MIRQ", "effect/Wipes/low.mirq",
        "effect/Wipes/.hidden.MIRQ", "effect/Wipes/Deep/X.MIRQ", "effect/Loose.MIRQ", "effect/.cache/",
        "effect/Blinds/", "object/Basic/box.ZRO", "object/Basic/box.MIRQ"});
  std::vector<_EffectFile> list;
  ASSERT_EQ(engine_->GetCatalogueDataList(list), S_OK);
  ASSERT_EQ(list.size(), 9u);  // six categories, two effect folders, one object folder
  EXPECT_TRUE(list[0].IsFolder);
  EXPECT_EQ(list[0].Type, FILE_EFFECT);
  EXPECT_STREQ(list[0].Path, L"effect\\");
  EXPECT_THAT(Lines(list[0]), ElementsAre(L"folder Blinds effect\\Blinds", L"folder Wipes effect\\Wipes"));
  EXPECT_FALSE(list[1].IsFolder);
  EXPECT_STREQ(list[1].Name, L"Blinds");
  EXPECT_THAT(Lines(list[1]), ::testing::IsEmpty());
  EXPECT_STREQ(list[2].Path, L"effect\\Wipes");
  EXPECT_THAT(Lines(list[2]), ElementsAre(L"file Curl effect\\Wipes\\Curl.MIRQ", L"file a.b effect\\Wipes\\a.b.MIRQ",
                                          L"file low effect\\Wipes\\low.mirq"));
  EXPECT_EQ(list[3].Type, FILE_OBJECT);
  EXPECT_THAT(Lines(list[4]), ElementsAre(L"file box object\\Basic\\box.ZRO"));
  EXPECT_EQ(list[5].Type, FILE_MATERIAL);
  EXPECT_EQ(list[8].Type, FILE_MEDIA);
  // The list is appended to, not replaced.
  ASSERT_EQ(engine_->GetCatalogueDataList(list), S_OK);
  EXPECT_EQ(list.size(), 18u);
}

TEST_F(Catalogue, AMissingCategoryFolderEndsTheListWithAMessage) {
  std::filesystem::remove(root_.path() / "light");
  MessageRecorder messages;
  std::vector<_EffectFile> list;
  EXPECT_EQ(engine_->GetCatalogueDataList(list), E_FAIL);
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list.back().Type, FILE_PATH);
  EXPECT_THAT(messages.messages(), ElementsAre(L"目录查找错误|" + root_.wide() + L"light\\*.*"));
}

TEST_F(Catalogue, CategoryNamesFollowTheEngineLanguage) {
  for (auto [language, name] : {std::pair{MIRQ_LANGUAGE_CHINESE, L"特技"}, std::pair{MIRQ_LANGUAGE_ENGLISH, L"effect"}}) {
    engine_->Init(0, nullptr, language);
    std::vector<_EffectFile> list;
    ASSERT_EQ(engine_->GetCatalogueDataList(list), S_OK);
    EXPECT_STREQ(list[0].Name, name);
    EXPECT_STREQ(list[5].Name, language == MIRQ_LANGUAGE_CHINESE ? L"媒体" : L"media");
    engine_->DeleteMirq();
  }
}

TEST_F(Catalogue, RefreshRereadsAFolderRecordAndLeavesACategoryRecord) {
  Make({"effect/Wipes/Curl.MIRQ"});
  std::vector<_EffectFile> list;
  ASSERT_EQ(engine_->GetCatalogueDataList(list), S_OK);
  Make({"effect/Wipes/Roll.MIRQ", "effect/Other/"});
  EXPECT_EQ(engine_->UpdataAppointList(list[0]), S_OK);
  EXPECT_EQ(list[0].Items.size(), 1u);
  EXPECT_EQ(engine_->UpdataAppointList(list[1]), S_OK);
  EXPECT_THAT(Lines(list[1]), ElementsAre(L"file Curl effect\\Wipes\\Curl.MIRQ", L"file Roll effect\\Wipes\\Roll.MIRQ"));

  MessageRecorder messages;
  _EffectFile outside = list[1];
  std::wcscpy(outside.Path, L"effect\\..\\..");
  EXPECT_EQ(engine_->UpdataAppointList(outside), E_FAIL);
  EXPECT_EQ(outside.Items.size(), 2u);  // untouched
}

}  // namespace
}  // namespace mirq::test
