// What a host sets through the API is what `mirq dump` shows of the saved files.
#include <gtest/gtest.h>

#include "json_check.h"
#include "mirq/mirq.h"
#include "tool_run.h"

namespace mirq::test {
namespace {

// The JSON text holds "key": value somewhere.
bool Holds(const std::string& json, const std::string& key, const std::string& value) {
  return json.find("\"" + key + "\": " + value) != std::string::npos;
}

TEST(DumpRoundTrip, ValuesSetThroughTheApiShowInTheDumpOfEachFile) {
  TempDir dir;
  ApplicationFolderScope folder(dir.wide());
  CMirqInf* engine = getMirq();
  ASSERT_EQ(engine->NewProject(), S_OK);
  CEffectInf* effect = engine->GetEffect();
  effect->SetEffectDescription(L"round trip");
  effect->SetEffectID(90210);
  effect->SetSwapWhenOver(0);
  effect->GetCamera()->SetViewArea(90, 0);
  CLightInf* light = effect->AddLight(nullptr);
  light->SetLightType(LIGHT_SPOT);
  light->SetLightName(L"key light");
  light->CreateBrightnessFrame(0);
  light->SetBrightness(37, 100);
  light->SetColor({12, 34, 56}, 0);
  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  group->SetObjectName(L"the group");
  group->SetMove({0, 0, 2.5f}, 0);

  ASSERT_EQ(engine->SaveEffect(L"trip", 0), S_OK);
  ASSERT_EQ(light->SaveLightDataFile(L"trip.ZRL"), S_OK);
  group->CreatePathFrame(0);
  group->SetMove({4, 0, 0}, 100);
  ASSERT_EQ(group->SaveTransformFile(L"trip.ZRP"), S_OK);

  const ToolRun effectDump = RunTool(dir, "dump --json " + Quoted(dir.path() / "trip.MIRQ"));
  ASSERT_EQ(effectDump.status, 0) << effectDump.err;
  ASSERT_TRUE(JsonCheck::Valid(effectDump.out));
  EXPECT_TRUE(Holds(effectDump.out, "description", "\"round trip\""));
  EXPECT_TRUE(Holds(effectDump.out, "identifier", "90210"));
  EXPECT_TRUE(Holds(effectDump.out, "swap_when_over", "0"));
  EXPECT_TRUE(Holds(effectDump.out, "value", "1.5707964"));  // 90 degrees, stored in radians
  EXPECT_TRUE(Holds(effectDump.out, "name", "\"the group\""));
  EXPECT_TRUE(Holds(effectDump.out, "z", "2.5"));

  const ToolRun lightDump = RunTool(dir, "dump --json " + Quoted(dir.path() / "trip.ZRL"));
  ASSERT_EQ(lightDump.status, 0) << lightDump.err;
  EXPECT_TRUE(Holds(lightDump.out, "name", "\"key light\""));
  EXPECT_TRUE(Holds(lightDump.out, "light_type_name", "\"LIGHT_SPOT\""));
  EXPECT_TRUE(Holds(lightDump.out, "value", "{\"red\": 12, \"green\": 34, \"blue\": 56}"));
  EXPECT_NE(lightDump.out.find("{\"frame\": 100, \"value\": 37}"), std::string::npos) << lightDump.out;

  const ToolRun pathDump = RunTool(dir, "dump --json " + Quoted(dir.path() / "trip.ZRP"));
  ASSERT_EQ(pathDump.status, 0) << pathDump.err;
  EXPECT_TRUE(Holds(pathDump.out, "state_name", "\"PATH_FRAME\""));
  EXPECT_TRUE(Holds(pathDump.out, "x", "4"));
  engine->ShutdownEffect();
}

}  // namespace
}  // namespace mirq::test
