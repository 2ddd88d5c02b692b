// A scripted session: what a host does first with a fresh engine, printed as the engine holds it.
#include <mirq/mirq.h>

#include <CLI/CLI.hpp>

#include <cstdio>

#include "command.h"

namespace mirq_tool {
namespace {

void PrintObject(CObjectInf* object, int depth) {
  std::printf("%*s- %s (index %d, parent %d)\n", 2 * depth + 2, "", Narrow(object->GetObjectName()).c_str(),
              object->GetIndex(), object->GetParent());
  for (unsigned i = 0; i < object->GetChileNum(); ++i) PrintObject(object->GetChild(static_cast<int>(i)), depth + 1);
}

void PrintEffect(CEffectInf* effect) {
  wchar_t text[MIRQ_MAX_PATH];
  unsigned long id = 0;
  int timeSensitive = 0, swap = 0, channels = 0;
  effect->GetEffectName(text);
  std::printf("effect %d: %s\n", effect->GetEffectIndex(), Narrow(text).c_str());
  if (effect->GetEffectType(text) == S_OK) std::printf("  category: %s\n", Narrow(text).c_str());
  effect->GetEffectDescription(text);
  effect->GetEffectID(id);
  effect->GetTimeSensitivity(timeSensitive);
  effect->GetSwapWhenOver(swap);
  effect->GetMoreThanTwoChannels(channels);
  std::printf("  description: %s\n  identifier: %lu\n", Narrow(text).c_str(), id);
  std::printf("  time sensitive %d, swap when over %d, more than two channels %d\n", timeSensitive, swap, channels);
  std::printf("  objects: %d (%d at the root)\n", effect->GetNumObject(), effect->GetChileNum());
  for (int i = 0; i < effect->GetChileNum(); ++i) PrintObject(effect->GetChild(i), 0);
  std::printf("  lights: %u\n", effect->GetLightNum());
  for (unsigned i = 0; i < effect->GetLightNum(); ++i)
    std::printf("    - %s\n", Narrow(effect->GetLightInf(i)->GetLightName()).c_str());
  std::printf("  camera: %s\n", effect->GetCamera() ? "yes" : "no");
}

int RunSession() {
  CMirqInf* engine = getMirq();
  if (engine->NewProject() != S_OK) return Fail("cannot create an effect");
  CEffectInf* effect = engine->GetEffect();
  effect->SetEffectName(L"Fly In");
  effect->SetEffectType(L"飞入飞出");
  effect->SetEffectDescription(L"A picture flies in from the left");
  effect->SetEffectID(engine->GetNotUseID());
  effect->SetSwapWhenOver(0);
  CObjectInf* group = effect->CreateObject(nullptr, nullptr);
  group->SetObjectName(L"group");
  effect->CreateObject(nullptr, group)->SetObjectName(L"picture");
  effect->CopyObject(effect->CreateObject(nullptr, group));
  effect->AddLight(nullptr)->SetLightName(L"key");
  effect->AddLight(nullptr)->SetLightType(LIGHT_SPOT);
  std::printf("project changed: %d\n", effect->IsProjectChange());
  PrintEffect(effect);
  return 0;
}

}  // namespace

CommandRun DeclareSession(CLI::App&) {
  return [](const CommonOptions&) { return RunSession(); };
}

}  // namespace mirq_tool
