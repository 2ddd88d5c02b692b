#include <gtest/gtest.h>

#include <string>

#include "mirq/CEffectInf.h"
#include "engine/mirq_core.h"
#include "mirq/CMirqInf.h"
#include "scene/effect_core.h"

namespace {

// Every test starts from an engine with no effects.
class EffectList : public testing::Test {
 protected:
  void SetUp() override {
    engine->ShutdownEffect();
    engine->SetRenderEffect(0);
  }
  void TearDown() override { engine->ShutdownEffect(); }

  CMirqInf* engine = getMirq();
};

std::wstring NameOf(CEffectInf* effect) {
  wchar_t name[MIRQ_MAX_PATH];
  effect->GetEffectName(name);
  return name;
}

TEST_F(EffectList, EmptyBeforeAnyEffect) {
  EXPECT_EQ(engine->GetEffect(), nullptr);
  EXPECT_EQ(engine->GetEffectNums(), 0);
  EXPECT_EQ(engine->SetEffectName(L"x"), E_FAIL);
  wchar_t name[MIRQ_MAX_PATH];
  unsigned long id = 0;
  EXPECT_EQ(engine->GetEffectName(name), E_FAIL);
  EXPECT_EQ(engine->GetEffectID(id), E_FAIL);
  EXPECT_EQ(engine->GetWidth(), 640u);
  EXPECT_EQ(engine->GetHeight(), 480u);
}

TEST_F(EffectList, NewProjectCreatesANamedEffectAtIndexZero) {
  ASSERT_EQ(engine->NewProject(), S_OK);
  ASSERT_EQ(engine->GetEffectNums(), 1);
  CEffectInf* effect = engine->GetEffect();
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(NameOf(effect), L"New");
  EXPECT_EQ(effect->IsNewProject(), 1);
  EXPECT_EQ(effect->GetEffectIndex(), 0);
  EXPECT_NE(effect->GetCamera(), nullptr);
  EXPECT_EQ(effect->IsProjectChange(), 0);
}

TEST_F(EffectList, NewProjectOnTheCurrentEffectClearsItInPlace) {
  engine->NewProject();
  CEffectInf* effect = engine->GetEffect();
  effect->SetEffectID(77);
  effect->SetEffectType(L"Wipe");
  effect->SetEffectDescription(L"kept");
  effect->SetEffectName(L"Mine");
  effect->CreateObject(nullptr, nullptr);
  effect->AddLight(nullptr);
  EXPECT_EQ(effect->IsProjectChange(), 1);

  ASSERT_EQ(engine->NewProject(), S_OK);
  EXPECT_EQ(engine->GetEffect(), effect);
  EXPECT_EQ(engine->GetEffectNums(), 1);
  EXPECT_EQ(NameOf(effect), L"New");
  unsigned long id = 0;
  effect->GetEffectID(id);
  EXPECT_EQ(id, 77u);
  wchar_t text[MIRQ_MAX_PATH];
  effect->GetEffectType(text);
  EXPECT_STREQ(text, L"Wipe");
  effect->GetEffectDescription(text);
  EXPECT_STREQ(text, L"kept");
  EXPECT_EQ(effect->GetNumObject(), 0);
  EXPECT_EQ(effect->GetLightNum(), 0u);
  EXPECT_NE(effect->GetCamera(), nullptr);
  EXPECT_EQ(effect->IsProjectChange(), 0);
}

TEST_F(EffectList, SetRenderEffectRefusesIndicesOutsideTheList) {
  engine->NewProject();
  EXPECT_EQ(engine->SetRenderEffect(-1), E_FAIL);
  EXPECT_EQ(engine->SetRenderEffect(engine->GetEffectNums()), E_FAIL);
  EXPECT_EQ(engine->SetRenderEffect(0), S_OK);
}

TEST_F(EffectList, DeletingTheOnlyEffectLeavesNoCurrentEffect) {
  engine->NewProject();
  EXPECT_EQ(engine->DelEffect(engine->GetEffect()), S_OK);
  EXPECT_EQ(engine->GetEffectNums(), 0);
  EXPECT_EQ(engine->GetEffect(), nullptr);
  EXPECT_EQ(engine->DelEffect(nullptr), E_FAIL);
}

TEST(EffectListCore, DeletingRenumbersAndKeepsTheCurrentIndexInTheList) {
  CMirqCore core;
  CEffectCore* effects[3];
  for (CEffectCore*& e : effects) e = &core.AppendEffect();
  ASSERT_EQ(core.SetRenderEffect(2), S_OK);

  EXPECT_EQ(core.DelEffect(effects[2]->inf()), S_OK);
  EXPECT_EQ(core.EffectCount(), 2);
  EXPECT_EQ(core.currentIndex(), 1);
  EXPECT_EQ(core.CurrentEffect(), effects[1]);

  EXPECT_EQ(core.DelEffect(effects[0]->inf()), S_OK);
  EXPECT_EQ(effects[1]->ownIndex, 0);
  EXPECT_EQ(core.CurrentEffect(), effects[1]);

  CEffectCore foreign;
  EXPECT_EQ(core.DelEffect(foreign.inf()), E_FAIL);
  EXPECT_EQ(core.EffectCount(), 1);
}

TEST(EffectListCore, ShutdownEffectKeepsTheIndexAndNewProjectAppendsAtZero) {
  CMirqCore core;
  core.AppendEffect();
  core.AppendEffect();
  core.SetRenderEffect(1);
  EXPECT_EQ(core.ShutdownEffect(), S_OK);
  EXPECT_EQ(core.EffectCount(), 0);
  EXPECT_EQ(core.currentIndex(), 1);
  EXPECT_EQ(core.CurrentEffect(), nullptr);
  EXPECT_EQ(core.NewProject(), S_OK);
  ASSERT_EQ(core.EffectCount(), 1);
  EXPECT_EQ(core.currentIndex(), 0);
  EXPECT_EQ(core.CurrentEffect()->newProject, 1);
  EXPECT_STREQ(core.CurrentEffect()->name(), L"New");
}

TEST_F(EffectList, MetadataPassThroughsLeaveTheProjectFlagAlone) {
  engine->NewProject();
  CEffectInf* effect = engine->GetEffect();
  EXPECT_EQ(engine->SetEffectName(L"Quiet"), S_OK);
  EXPECT_EQ(engine->SetEffectType(L"划像"), S_OK);
  EXPECT_EQ(engine->SetEffectID(5), S_OK);
  EXPECT_EQ(engine->SetTimeSensitivity(0), S_OK);
  EXPECT_EQ(engine->SetSwapWhenOver(0), S_OK);
  EXPECT_EQ(engine->SetMoreThanTwoChannels(1), S_OK);
  EXPECT_EQ(engine->SetEffectDescription(L"d"), S_OK);
  EXPECT_EQ(effect->IsProjectChange(), 0);

  wchar_t text[MIRQ_MAX_PATH];
  int flag = -1;
  unsigned long id = 0;
  EXPECT_EQ(engine->GetEffectName(text), S_OK);
  EXPECT_STREQ(text, L"Quiet");
  EXPECT_EQ(engine->GetEffectType(text), S_OK);
  EXPECT_STREQ(text, L"Wipe");
  engine->GetEffectID(id);
  EXPECT_EQ(id, 5u);
  engine->GetTimeSensitivity(flag);
  EXPECT_EQ(flag, 0);
  engine->GetSwapWhenOver(flag);
  EXPECT_EQ(flag, 0);
  engine->GetMoreThanTwoChannels(flag);
  EXPECT_EQ(flag, 1);
  engine->GetEffectDescription(text);
  EXPECT_STREQ(text, L"d");

  effect->SetEffectName(L"Loud");
  EXPECT_EQ(effect->IsProjectChange(), 1);
}

TEST_F(EffectList, LongNamesAreCutToTheField) {
  engine->NewProject();
  std::wstring longName(400, L'n');
  engine->SetEffectName(longName.c_str());
  wchar_t text[MIRQ_MAX_PATH];
  engine->GetEffectName(text);
  EXPECT_EQ(std::wstring(text), std::wstring(MIRQ_MAX_PATH - 1, L'n'));
}

}  // namespace
