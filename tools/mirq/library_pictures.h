// The pictures of the default library, drawn here so the library needs no image files.
#pragma once

#include <string>
#include <vector>

#include "output/image_output.h"

namespace mirq_tool {

struct NamedPicture {
  std::string name;  // file name under images/
  Picture picture;
};

// Checker, gradient, stripes and a sunset: pictures a material or an object face can show.
std::vector<NamedPicture> BasicPictures();
// A picture of channel n (1..10): its number in seven-segment digits on a colour of its own.
Picture SignalPicture(int n);

}  // namespace mirq_tool
