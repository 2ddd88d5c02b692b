// "Mirq transition": an OBS scene transition that plays an effect of a Mirq library, with the
// outgoing scene in channel 1 and the incoming one in channel 2.
#pragma once

#include <obs-module.h>

namespace mirq_obs {

inline constexpr const char* kMirqTransitionId = "mirq_transition";

const obs_source_info& MirqTransitionInfo();

}  // namespace mirq_obs
