#include "library/default_file_list.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/mirq_core.h"
#include "mirq/CMirqInf.h"
#include "platform/paths.h"
#include "scene/effect_core.h"
#include "support/test_support.h"

namespace mirq {
namespace {

using test::ApplicationFolderScope;
using test::TempDir;

std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

const char* kList = R"(<?xml version="1.0"?>
<DefaultList>
  <UsedIDList><UsedID id="1000"/><UsedID id="3000000000"/><UsedID id="12abc"/></UsedIDList>
  <List>
    <FolderList>
      <FileData type="Effect"><Item path="effect\Demo"/><Item path="effect\Wipes"/></FileData>
      <FileData type="Effect"><Item path="effect\Later"/></FileData>
      <FileData type="Chair"><Item path="object\Basic"/></FileData>
    </FolderList>
    <FileList>
      <FileData type="Object"><Item path="object\Basic\box.ZRO"/></FileData>
    </FileList>
  </List>
</DefaultList>
)";

TEST(DefaultFileList, AnswersFromTheFirstRecordOfEachTypeWithExactPaths) {
  TempDir dir;
  auto file = dir.write("DefaultFileList.xml", Text(kList));
  DefaultFileList list;
  list.Read(file.wstring());
  EXPECT_TRUE(list.IsDefaultFolder(L"effect\\Wipes", FILE_EFFECT));
  EXPECT_FALSE(list.IsDefaultFolder(L"effect\\Later", FILE_EFFECT));
  EXPECT_FALSE(list.IsDefaultFolder(L"effect\\wipes", FILE_EFFECT));
  EXPECT_FALSE(list.IsDefaultFolder(L"object\\Basic", FILE_OBJECT));
  EXPECT_TRUE(list.IsDefaultFile(L"object\\Basic\\box.ZRO", FILE_OBJECT));
  EXPECT_FALSE(list.IsDefaultFile(L"object\\Basic\\Box.ZRO", FILE_OBJECT));
  EXPECT_FALSE(list.IsDefaultFile(L"object\\Basic\\box.ZRO", FILE_EFFECT));
  EXPECT_FALSE(list.IsDefaultFile(nullptr, FILE_OBJECT));
  EXPECT_EQ(list.folders().size(), 3u);
  EXPECT_EQ(list.folders()[2].type, 0);
}

TEST(DefaultFileList, MissingOrMalformedFilesListNothing) {
  struct Case {
    std::string body;
    long viewResult;  // a document with a DefaultList still holds a view number
  };
  const Case cases[] = {{"<DefaultList><List>", E_FAIL},
                        {"<Other/>", E_FAIL},
                        {"", E_FAIL},
                        {"<DefaultList><List/></DefaultList>", S_OK}};
  TempDir dir;
  for (const Case& c : cases) {
    auto file = dir.write("DefaultFileList.xml", Text(c.body));
    DefaultFileList list;
    list.Read(file.wstring());
    EXPECT_TRUE(list.folders().empty() && list.files().empty()) << c.body;
    unsigned long number = 7;
    EXPECT_EQ(DefaultFileList::GetViewNum(file.wstring(), number), c.viewResult) << c.body;
  }
  DefaultFileList list;
  list.Read((dir.path() / "none.xml").wstring());
  EXPECT_TRUE(list.folders().empty());
}

TEST(DefaultFileList, FoldersStayWhenTheFileListIsMissing) {
  TempDir dir;
  auto file = dir.write("l.xml", Text(R"(<DefaultList><List><FolderList><FileData type="Media"><Item path="media\A"/></FileData></FolderList></List></DefaultList>)"));
  DefaultFileList list;
  list.Read(file.wstring());
  EXPECT_TRUE(list.IsDefaultFolder(L"media\\A", FILE_MEDIA));
  EXPECT_TRUE(list.files().empty());
}

TEST(DefaultFileList, ViewNumberIsAddedOnFirstReadAndWrittenBack) {
  TempDir dir;
  auto file = dir.write("DefaultFileList.xml", Text(kList));
  unsigned long number = 0;
  ASSERT_EQ(DefaultFileList::GetViewNum(file.wstring(), number), S_OK);
  EXPECT_EQ(number, 1u);
  number = 0;
  ASSERT_EQ(DefaultFileList::GetViewNum(file.wstring(), number), S_OK);
  EXPECT_EQ(number, 1u);
  ASSERT_EQ(DefaultFileList::SetViewNum(file.wstring(), 5), S_OK);
  ASSERT_EQ(DefaultFileList::GetViewNum(file.wstring(), number), S_OK);
  EXPECT_EQ(number, 5u);
  std::stringstream content;
  content << std::ifstream(file).rdbuf();
  EXPECT_NE(content.str().find("number=\"5\""), std::string::npos);
  // The rest of the document survives the rewrite.
  DefaultFileList list;
  list.Read(file.wstring());
  EXPECT_TRUE(list.IsDefaultFile(L"object\\Basic\\box.ZRO", FILE_OBJECT));
}

TEST(DefaultFileList, ViewNumberFailsWithoutADocument) {
  TempDir dir;
  unsigned long number = 3;
  EXPECT_EQ(DefaultFileList::GetViewNum((dir.path() / "none.xml").wstring(), number), E_FAIL);
  EXPECT_EQ(DefaultFileList::SetViewNum((dir.path() / "none.xml").wstring(), 4), E_FAIL);
  EXPECT_EQ(number, 3u);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "none.xml"));
}

TEST(DefaultFileList, IdentifiersAreReservedUpToNineHundredAndWhenTaken) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("DefaultFileList.xml", Text(kList));
  CMirqCore core;
  core.AppendEffect().identifier = 1000;
  core.SetRenderEffect(0);
  EXPECT_FALSE(core.IsUseID(900, 1));
  EXPECT_TRUE(core.IsUseID(901, 1));
  EXPECT_FALSE(core.IsUseID(1000, 1));
  EXPECT_TRUE(core.IsUseID(1000, 0));  // the effect's own identifier
  EXPECT_FALSE(core.IsUseID(3000000000u, 1));
  EXPECT_FALSE(core.IsUseID(12, 1));
  std::filesystem::remove(dir.path() / "DefaultFileList.xml");
  EXPECT_FALSE(core.IsUseID(5000, 1));
  EXPECT_TRUE(core.IsUseID(1000, 0));
}

TEST(DefaultFileList, EachStartUpReadsTheListAfresh) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  dir.write("DefaultFileList.xml", Text(kList));
  CMirqCore core;
  core.ReadDefaultFileList();
  dir.write("DefaultFileList.xml", Text(R"(<DefaultList><List><FolderList>
      <FileData type="Effect"><Item path="effect\New"/></FileData>
    </FolderList></List></DefaultList>)"));
  core.ReadDefaultFileList();
  EXPECT_TRUE(core.defaults().IsDefaultFolder(L"effect\\New", FILE_EFFECT));
  EXPECT_FALSE(core.defaults().IsDefaultFolder(L"effect\\Wipes", FILE_EFFECT));
  EXPECT_EQ(core.defaults().folders().size(), 1u);
  EXPECT_TRUE(core.defaults().files().empty());
}

TEST(DefaultFileList, CandidateIdentifiersAreTheTimeInSeconds) {
  unsigned long before = static_cast<uint32_t>(std::time(nullptr));
  unsigned long id = getMirq()->GetNotUseID();
  unsigned long after = static_cast<uint32_t>(std::time(nullptr));
  EXPECT_GE(id, before);
  EXPECT_LE(id, after);
}

}  // namespace
}  // namespace mirq
