// The selected thing's properties at a progress, as text rows for the side panel.
#pragma once

#include <string>
#include <vector>

namespace mirq_tool {

struct SceneEntry;

struct PropertyRow {
  std::string name;
  std::string value;  // at the progress
  std::string keys;   // the track's key frames, empty for a track without keys
  bool keyHere = false;  // one of the keys is at the progress
};

std::vector<PropertyRow> PropertiesAt(const SceneEntry& entry, int progress);

}  // namespace mirq_tool
