// What a transition's settings choose, and what the engine makes of the choice.
#pragma once

#include <obs-module.h>

#include <string>
#include <vector>

#include "effect_shelf.h"

namespace mirq_obs {

inline constexpr const char* kLibraryKey = "library";
inline constexpr const char* kEffectKey = "effect";
inline constexpr const char* kViewKey = "view";

struct TransitionSettings {
  std::string library;  // the library folder
  std::string effect;   // a library path; empty for the catalogue's first effect
  int view = 0;         // 0 the effect's camera, 1 perspective, 2 side, 3 top
};

TransitionSettings ReadSettings(obs_data_t* settings);
void WriteDefaults(obs_data_t* settings);

struct Inspection {
  std::vector<EffectChoice> choices;
  std::string effect;  // the effect the settings end up on
  EffectState state = EffectState::kNoLibrary;
  std::string description;
};

// Opens the chosen effect in the engine; on the engine's thread, through its own call.
Inspection Inspect(const TransitionSettings& settings);

// The locale's text for a state that makes the transition cut; null when ready.
const char* ProblemText(EffectState state);

}  // namespace mirq_obs
