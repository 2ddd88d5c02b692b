#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "mirq/CEffectInf.h"
#include "mirq/CLightInf.h"
#include "scene/effect_core.h"
#include "scene/light_core.h"
#include "scene/sample_light.h"
#include "support/file_size_limit.h"
#include "support/saved_header.h"

namespace mirq {
namespace {

using test::Bytes;
using test::FileSizeLimit;
using test::RecordOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class LightFile : public ::testing::Test {
 protected:
  void SetUp() override {
    sample.Fill(light);
    std::filesystem::create_directory(dir.path() / "light");
  }

  std::vector<uint8_t> Read(const char* name) const {
    std::ifstream in(dir.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A light whose every field differs from the sample's.
  static void MakeDifferent(CLightCore& target) {
    target.setName(L"before");
    target.type = LIGHT_POINT;
    target.color.SetValue({1, 2, 3}, 0);
    target.CreatePathFrame(40);
  }

  test::TempDir dir;
  test::ApplicationFolderScope folder{dir.wide()};
  test::MessageRecorder messages;
  test::SampleLight sample;
  CLightCore light;
};

TEST_F(LightFile, HasTheHeaderAnEmptyPreviewAndTheRecordBody) {
  ASSERT_EQ(light.SaveLightDataFile(L"light\\warm.ZRL"), 0);
  std::vector<uint8_t> bytes = Read("light/warm.ZRL");

  size_t bodyStart = test::SavedBodyStart(bytes, FILE_LIGHT, u"ZRL_FILE_01");
  ASSERT_GT(bodyStart, 0u);
  std::vector<uint8_t> body(bytes.begin() + static_cast<std::ptrdiff_t>(bodyStart), bytes.end());
  EXPECT_EQ(body, sample.Body().data());
  EXPECT_THAT(messages.messages(), IsEmpty());
}

TEST_F(LightFile, LoadsWhatWasSavedIntoAnotherLight) {
  ASSERT_EQ(light.SaveLightDataFile(L"light/warm.ZRL"), 0);
  CLightCore other;
  MakeDifferent(other);
  ASSERT_EQ(other.LoadLightDataFile(L"light\\warm.ZRL"), 0);
  EXPECT_EQ(RecordOf(other), RecordOf(light));
  EXPECT_THAT(messages.messages(), IsEmpty());
}

TEST_F(LightFile, LoadSkipsAPreviewPictureBySize) {
  Bytes file = Bytes().i32(FILE_LIGHT).u16string(u"ZRL_FILE_01").u32(0).i32(3).raw({0x89, 'P', 'N'})
                   .u16string(u"{1-2-3-4}").raw(sample.Body().data());
  dir.write("light/warm.ZRL", file.data());
  CLightCore other;
  ASSERT_EQ(other.LoadLightDataFile(L"light\\warm.ZRL"), 0);
  EXPECT_EQ(RecordOf(other), RecordOf(light));
}

TEST_F(LightFile, FailedSaveKeepsTheOldFile) {
  CLightCore old;
  ASSERT_EQ(old.SaveLightDataFile(L"light\\warm.ZRL"), 0);
  std::vector<uint8_t> before = Read("light/warm.ZRL");
  {
    FileSizeLimit limit(32);
    EXPECT_EQ(light.SaveLightDataFile(L"light\\warm.ZRL"), E_FAIL);
  }
  EXPECT_EQ(Read("light/warm.ZRL"), before);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "light"), {}), 1);
  EXPECT_EQ(light.SaveLightDataFile(L"missing\\warm.ZRL"), E_FAIL);
  // Each failure names the file and the system's reason.
  EXPECT_THAT(messages.messages(), ElementsAre(HasSubstr(L"light/warm.ZRL: File too large"),
                                               HasSubstr(L"missing/warm.ZRL: No such file or directory")));
}

TEST_F(LightFile, MissingFileSaysCouldNotOpenWithTheNameAsCaption) {
  CLightCore target;
  MakeDifferent(target);
  std::vector<uint8_t> before = RecordOf(target);
  EXPECT_EQ(target.LoadLightDataFile(L"light\\none.ZRL"), E_FAIL);
  EXPECT_THAT(messages.messages(), ElementsAre(L"light\\none.ZRL|couldn't open"));
  EXPECT_EQ(RecordOf(target), before);
}

struct BadFileCase {
  const char* name;
  Bytes bytes;
  bool saysNotZrl;
};

class BadLightFile : public LightFile, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadLightFile, FailsAndKeepsTheLight) {
  CLightCore target;
  MakeDifferent(target);
  std::vector<uint8_t> before = RecordOf(target);
  dir.write("light/bad.ZRL", GetParam().bytes.data());
  EXPECT_EQ(target.LoadLightDataFile(L"light\\bad.ZRL"), E_FAIL);
  if (GetParam().saysNotZrl) EXPECT_THAT(messages.messages(), ElementsAre(L"|not zrl file"));
  else EXPECT_THAT(messages.messages(), IsEmpty());
  EXPECT_EQ(RecordOf(target), before);
}

Bytes WithSignature(int32_t type, const std::u16string& magic) {
  return Bytes().i32(type).u16string(magic).u32(0).i32(0).u16string(u"{1-2-3-4}").raw(test::SampleLight().Body().data());
}

Bytes Header() { return Bytes().i32(FILE_LIGHT).u16string(u"ZRL_FILE_01").u32(0).i32(0).u16string(u"{1}"); }

Bytes CutBody() {
  std::vector<uint8_t> body = test::SampleLight().Body().data();
  body.resize(body.size() - 3);
  return Header().raw(body);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadLightFile,
    ::testing::Values(BadFileCase{"pathFile", WithSignature(FILE_PATH, u"ZRP_FILE_01"), false},
                      BadFileCase{"empty", Bytes(), false},
                      BadFileCase{"wrongMagic", WithSignature(FILE_LIGHT, u"ZRM_FILE_01"), true},
                      BadFileCase{"lowerCaseMagic", WithSignature(FILE_LIGHT, u"zrl_file_01"), true},
                      BadFileCase{"hugeMagic", Bytes().i32(FILE_LIGHT).i32(0x7FFFFFFF), true},
                      BadFileCase{"hugePreview", Bytes().i32(FILE_LIGHT).u16string(u"ZRL_FILE_01").u32(0).i32(0x7FFFFFF0), true},
                      BadFileCase{"cutBody", CutBody(), true},
                      BadFileCase{"nameLongerThanItsField",
                                  Header().raw(test::SampleLight().Body(std::u16string(300, u'n')).data()), true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(LightFile, AddLightTakesTheFileOrKeepsTheDefaults) {
  ASSERT_EQ(light.SaveLightDataFile(L"light\\warm.ZRL"), 0);
  CEffectCore effect;
  CLightInf* loaded = effect.AddLight(L"light\\warm.ZRL");
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(RecordOf(*loaded->core()), RecordOf(light));
  EXPECT_EQ(loaded->core()->GetEffect(), &effect);
  EXPECT_TRUE(loaded->core()->HasPathGizmo());

  CLightInf* fallback = effect.AddLight(L"light\\none.ZRL");
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(effect.lights().size(), 2u);
  EXPECT_EQ(RecordOf(*fallback->core()), RecordOf(CLightCore()));
}

}  // namespace
}  // namespace mirq
