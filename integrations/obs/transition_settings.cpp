#include "transition_settings.h"

#include "shared_engine.h"

namespace mirq_obs {

TransitionSettings ReadSettings(obs_data_t* settings) {
  return {obs_data_get_string(settings, kLibraryKey), obs_data_get_string(settings, kEffectKey),
          static_cast<int>(obs_data_get_int(settings, kViewKey))};
}

void WriteDefaults(obs_data_t* settings) {
  // The default library installed with the module, when there is one.
  if (char* library = obs_module_file("library")) {
    obs_data_set_default_string(settings, kLibraryKey, library);
    bfree(library);
  }
  obs_data_set_default_string(settings, kEffectKey, "");
  obs_data_set_default_int(settings, kViewKey, 0);
}

Inspection Inspect(const TransitionSettings& settings) {
  Inspection result;
  SharedEngine& shared = TheEngine();
  shared.thread.Call([&](CMirqInf& engine, bool ready) {
    result.choices = shared.shelf.Choices(engine, settings.library);
    result.effect = settings.effect.empty() && !result.choices.empty() ? result.choices.front().path : settings.effect;
    result.state = shared.shelf.Select(engine, ready, settings.library, result.effect);
    if (result.state == EffectState::kReady) result.description = EffectShelf::Description(engine);
  });
  return result;
}

const char* ProblemText(EffectState state) {
  switch (state) {
    case EffectState::kReady: return nullptr;
    case EffectState::kNoDevice: return obs_module_text("Problem.NoDevice");
    case EffectState::kNoLibrary: return obs_module_text("Problem.NoLibrary");
    case EffectState::kNoEffect: return obs_module_text("Problem.NoEffect");
  }
  return nullptr;
}

}  // namespace mirq_obs
