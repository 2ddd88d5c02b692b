// Saves that fail tell the user which file and why, and keep what was there.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "mirq/mirq.h"
#include "support/file_size_limit.h"
#include "support/test_support.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SaveFailures : public testing::Test {
 protected:
  void SetUp() override {
    engine->SetPixel(32, 32);
    ASSERT_EQ(engine->Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH), S_OK);
    ASSERT_EQ(engine->MakeObjectFile(L"box", 1, 1, 1, 1, 1, nullptr, L"box.ZRO"), S_OK);
    wchar_t path[] = L"box.ZRO";
    object = engine->GetEffect()->CreateObject(path, nullptr);
    ASSERT_NE(object, nullptr);
    object->CreatePathFrame(0);  // a path to save
  }
  void TearDown() override {
    engine->DeleteMirq();
    engine->SetPixel(640, 480);
  }

  mirq::test::TempDir folder;
  mirq::test::ApplicationFolderScope scope{folder.wide()};
  CMirqInf* engine = getMirq();
  CObjectInf* object = nullptr;
};

TEST_F(SaveFailures, EachFileKindNamesTheFileAndTheReason) {
  const struct {
    const char* kind;
    std::function<long()> save;
    const wchar_t* named;
  } cases[] = {
      {"light", [this] { return engine->GetEffect()->AddLight(nullptr)->SaveLightDataFile(L"missing\\l.ZRL"); },
       L"missing/l.ZRL: No such file or directory"},
      {"material", [this] { return object->SaveMaterialFile(L"missing\\m.ZRM", 0); },
       L"missing/m.ZRM: No such file or directory"},
      {"path", [this] { return object->SaveTransformFile(L"missing\\p.ZRP"); },
       L"missing/p.ZRP: No such file or directory"},
      {"object", [this] { return engine->MakeObjectFile(L"box", 1, 1, 1, 1, 1, nullptr, L"missing\\o.ZRO"); },
       L"missing/o.ZRO: No such file or directory"},
  };
  for (const auto& c : cases) {
    mirq::test::MessageRecorder messages;
    EXPECT_EQ(c.save(), E_FAIL) << c.kind;
    EXPECT_THAT(messages.messages(), ElementsAre(HasSubstr(c.named))) << c.kind;
  }
}

TEST_F(SaveFailures, AnEffectThatCannotBeWrittenSaysWhyBeforeSaveErr) {
  mirq::test::MessageRecorder messages;
  {
    mirq::test::FileSizeLimit limit(64);
    EXPECT_EQ(engine->SaveEffect(L"big", 0), E_FAIL);
  }
  EXPECT_THAT(messages.messages(), ElementsAre(HasSubstr(L"big.MIRQ: File too large"), L"ZREffectEditor|Save err"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "big.MIRQ"));
}

TEST_F(SaveFailures, TheDefaultListKeepsItsContentWhenItCannotBeWritten) {
  const std::string list = "<DefaultList><view number=\"3\"/></DefaultList>";
  folder.write("DefaultFileList.xml", std::vector<uint8_t>(list.begin(), list.end()));
  mirq::test::MessageRecorder messages;
  {
    mirq::test::FileSizeLimit limit(16);
    EXPECT_EQ(engine->SetViewNum(7), E_FAIL);
  }
  EXPECT_THAT(messages.messages(), ElementsAre(HasSubstr(L"DefaultFileList.xml: File too large")));
  unsigned long number = 0;
  EXPECT_EQ(engine->GetViewNum(number), S_OK);
  EXPECT_EQ(number, 3u);
}

TEST_F(SaveFailures, AReplacedFileKeepsItsMode) {
  for (const mode_t mode : {0600, 0640, 0604}) {
    ASSERT_EQ(object->SaveTransformFile(L"walk.ZRP"), S_OK);
    const std::filesystem::path file = folder.path() / "walk.ZRP";
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    ASSERT_EQ(object->SaveTransformFile(L"walk.ZRP"), S_OK);
    struct stat saved {};
    ASSERT_EQ(::stat(file.c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, mode);
  }
  // A new file has the usual mode.
  const mode_t mask = ::umask(022);
  ASSERT_EQ(object->SaveTransformFile(L"new.ZRP"), S_OK);
  ::umask(mask);
  struct stat created {};
  ASSERT_EQ(::stat((folder.path() / "new.ZRP").c_str(), &created), 0);
  EXPECT_EQ(created.st_mode & 07777, 0644u);
}

}  // namespace
