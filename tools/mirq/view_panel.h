// The side panel, drawn with Dear ImGui: views, playback, the scene, what is selected and the
// engine's messages.
#pragma once

#include <string>

#include "view_playback.h"

namespace mirq_tool {

class MessageLog;
class SceneItems;
struct SceneEntry;

constexpr int kPanelWidth = 320;

struct ViewerState {
  std::string effectName;
  int view = 0;
  Playback playback;
  double framesPerSecond = 0;
  const SceneEntry* selected = nullptr;
};

// What the user asked for in the panel that the viewer carries out.
struct PanelRequests {
  bool save = false;
  bool resetView = false;
  const SceneEntry* select = nullptr;
};

// Draws the panel over the left kPanelWidth pixels of a window height pixels high, inside an
// ImGui frame; the view and the playback change in state directly.
PanelRequests DrawPanel(ViewerState& state, const SceneItems& items, const MessageLog& messages, int height);

}  // namespace mirq_tool
