// The transition maps of the default library: grey pictures whose value orders a grey-transit
// wipe, dark pixels leaving first.
#pragma once

#include <vector>

#include "library_pictures.h"

namespace mirq_tool {

// Linear wipes towards each side, an iris from the middle, a clock hand, a diamond, horizontal
// blinds and a smooth noise, each spreading its values evenly over 0..255.
std::vector<NamedPicture> TransitionMaps();

}  // namespace mirq_tool
