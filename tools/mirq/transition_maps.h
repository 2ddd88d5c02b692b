// The transition maps of the default library: grey pictures whose value orders a grey-transit
// wipe, dark pixels leaving first.
#pragma once

#include <string>
#include <vector>

#include "output/image_output.h"

namespace mirq_tool {

struct NamedMap {
  std::string name;  // file name under images/
  GreyMap map;
};

// Linear wipes towards each side, an iris from the middle, a clock hand, a diamond, horizontal
// blinds and a smooth noise, each spreading its values evenly over their range, 16 bits deep.
std::vector<NamedMap> TransitionMaps();

}  // namespace mirq_tool
