// Effect files: save and load whole effects, their preview and their failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <memory>

#include "mirq/mirq.h"
#include "support/test_support.h"

namespace {

using mirq::test::ApplicationFolderScope;
using mirq::test::MessageRecorder;
using mirq::test::TempDir;

class EffectFile : public testing::Test {
 protected:
  void SetUp() override {
    engine->ShutdownEffect();
    engine->SetRenderEffect(0);
    engine->NewProject();
    effect = engine->GetEffect();
  }
  void TearDown() override { engine->ShutdownEffect(); }

  // Loads the file as a new effect and returns it.
  CEffectInf* LoadBack(const wchar_t* path) {
    if (engine->LoadEffect(path) != S_OK) return nullptr;
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
    return engine->GetEffect();
  }

  TempDir dir;
  ApplicationFolderScope folder{dir.wide()};
  CMirqInf* engine = getMirq();
  CEffectInf* effect = nullptr;
};

TEST_F(EffectFile, MetadataCameraAndLightsRoundTrip) {
  effect->SetEffectType(L"Page");
  effect->SetEffectID(4242);
  effect->SetEffectDescription(L"页 curl");
  effect->SetTimeSensitivity(0);
  effect->SetSwapWhenOver(0);
  effect->SetMoreThanTwoChannels(1);
  effect->SetLightState(0);
  CCameraInf* camera = effect->GetCamera();
  camera->CreatePathFrame(0);
  camera->SetMove({0, 1, -6}, 100);
  camera->SetViewArea(60, 0);
  CLightInf* spot = effect->AddLight(nullptr);
  spot->SetLightType(LIGHT_SPOT);
  spot->SetColor({10, 20, 30}, 0);
  spot->CreateConeAngleFrame(0);
  spot->SetConeAngle(80, 100);
  effect->AddLight(nullptr)->SetLightType(LIGHT_POINT);
  MessageRecorder quiet;
  ASSERT_EQ(engine->SaveEffect(L"effect\\Demo.MIRQ", 0), E_FAIL);  // no such folder yet
  std::filesystem::create_directories(dir.path() / "effect");
  ASSERT_EQ(engine->SaveEffect(L"effect\\Demo.MIRQ", 0), S_OK);
  EXPECT_EQ(effect->IsProjectChange(), 0);

  CEffectInf* loaded = LoadBack(L"effect\\Demo.MIRQ");
  ASSERT_NE(loaded, nullptr);
  wchar_t text[MIRQ_MAX_PATH];
  loaded->GetEffectName(text);
  EXPECT_STREQ(text, L"Demo");
  loaded->GetEffectType(text);
  EXPECT_STREQ(text, L"Page");
  loaded->GetEffectDescription(text);
  EXPECT_STREQ(text, L"页 curl");
  unsigned long id = 0;
  int flag = -1;
  loaded->GetEffectID(id);
  EXPECT_EQ(id, 4242u);
  loaded->GetTimeSensitivity(flag);
  EXPECT_EQ(flag, 0);
  loaded->GetMoreThanTwoChannels(flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(loaded->IsUesLight(), 0);
  _D3DVECTOR position{};
  loaded->GetCamera()->GetPosition(position, 50);
  EXPECT_FLOAT_EQ(position.z, -3);
  float area = 0;
  loaded->GetCamera()->GetViewArea(area, 0);
  EXPECT_NEAR(area, 60, 1e-4);
  ASSERT_EQ(loaded->GetLightNum(), 2u);
  CLightInf* spotBack = loaded->GetLightInf(0);
  EXPECT_EQ(spotBack->GetLightType(), LIGHT_SPOT);
  int angle = 0;
  spotBack->GetConeAngle(angle, 100);
  EXPECT_EQ(angle, 80);
  EXPECT_EQ(loaded->GetLightInf(1)->GetLightType(), LIGHT_POINT);
  EXPECT_EQ(loaded->IsNewProject(), 0);
}

TEST_F(EffectFile, TheExtensionIsAppendedUnlessExactlyPresent) {
  ASSERT_EQ(engine->SaveEffect(L"one", 0), S_OK);
  ASSERT_EQ(engine->SaveEffect(L"two.mirq", 0), S_OK);
  ASSERT_EQ(engine->SaveEffect(L"three.MIRQ", 0), S_OK);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "one.MIRQ"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "two.mirq.MIRQ"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "three.MIRQ"));
  CEffectInf* loaded = LoadBack(L"two.mirq.MIRQ");
  ASSERT_NE(loaded, nullptr);
  wchar_t name[MIRQ_MAX_PATH];
  loaded->GetEffectName(name);
  EXPECT_STREQ(name, L"two.mirq");
}

TEST_F(EffectFile, LoadFailuresSayWhyAndLeaveTheListAsItWas) {
  MessageRecorder messages;
  dir.write("object.MIRQ", mirq::test::Bytes().i32(2).u16string(u"ZRO_FILE_01").i32(0).data());
  EXPECT_EQ(engine->LoadEffect(L"missing.MIRQ"), E_FAIL);
  EXPECT_EQ(engine->LoadEffect(L"object.MIRQ"), E_FAIL);
  EXPECT_EQ(engine->GetEffectNums(), 1);
  EXPECT_EQ(messages.messages(),
            (std::vector<std::wstring>{L"ZREffectEditor|couldn't open", L"ZREffectEditor|not mirq file"}));
}

TEST_F(EffectFile, ReloadFromAMissingFileLeavesAnEmptyEffectWithACamera) {
  MessageRecorder messages;
  effect->CreateObject(nullptr, nullptr);
  EXPECT_EQ(effect->ReloadEffectFromFile(L"gone.MIRQ"), E_FAIL);
  EXPECT_NE(effect->GetCamera(), nullptr);
  EXPECT_EQ(effect->GetNumObject(), 0);
}

TEST_F(EffectFile, SaveWithoutCurrentEffectOrFolderSaysSaveErr) {
  MessageRecorder messages;
  EXPECT_EQ(engine->SaveEffect(L"no\\such\\folder\\x", 0), E_FAIL);
  engine->ShutdownEffect();
  EXPECT_EQ(engine->SaveEffect(L"x", 0), E_FAIL);
  // The failed write says why before the engine's own message; no effect has nothing to say.
  EXPECT_EQ(messages.messages(),
            (std::vector<std::wstring>{L"Save failed|" + dir.path().wstring() + L"/no/such/folder/x.MIRQ: No such file or directory",
                                       L"ZREffectEditor|Save err", L"ZREffectEditor|Save err"}));
}

TEST_F(EffectFile, UnknownRecordsAreSkippedByTheirLengthAndSavedBack) {
  ASSERT_EQ(engine->SaveEffect(L"plain", 0), S_OK);
  std::vector<uint8_t> bytes = mirq::test::ReadFileBytes(dir.path() / "plain.MIRQ");
  // Append a record of an unknown tag and grow the data length (after type and magic) to match.
  const std::vector<uint8_t> extra = {77, 0, 0, 0, 8, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  bytes.insert(bytes.end(), extra.begin(), extra.end());
  const size_t lengthAt = 4 + 4 + 24;
  uint32_t length = 0;
  std::memcpy(&length, &bytes[lengthAt], 4);
  length += static_cast<uint32_t>(extra.size());
  std::memcpy(&bytes[lengthAt], &length, 4);
  dir.write("extra.MIRQ", bytes);
  ASSERT_NE(LoadBack(L"extra.MIRQ"), nullptr);

  // A file written by a fuller editor keeps what this engine does not read, where it was.
  ASSERT_EQ(engine->SaveEffect(L"again", 0), S_OK);
  const std::vector<uint8_t> again = mirq::test::ReadFileBytes(dir.path() / "again.MIRQ");
  ASSERT_GE(again.size(), extra.size());
  EXPECT_TRUE(std::equal(extra.begin(), extra.end(), again.end() - static_cast<long>(extra.size())));
  std::memcpy(&length, &again[lengthAt], 4);
  EXPECT_EQ(length, again.size() - lengthAt - 4);
}

}  // namespace
