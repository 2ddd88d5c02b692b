// The transition's properties: the library folder, the effect (by category and folder, as the
// catalogue lists them), the view, and the chosen effect's description or what is wrong.
#pragma once

#include <obs-module.h>

namespace mirq_obs {

obs_properties_t* MakeTransitionProperties(obs_data_t* settings);

}  // namespace mirq_obs
