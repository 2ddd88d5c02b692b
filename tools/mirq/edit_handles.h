// The selection moved, turned or scaled by dragging in the view: Shift+drag moves it in the
// view's plane, Ctrl+drag turns it, Alt+drag scales it, each keyed at the progress.
#pragma once

#include "edit/track.h"

namespace mirq_tool {

enum class HandleMode { kNone, kMove, kTurn, kScale };

// The mode GLFW modifier bits at the press choose.
HandleMode HandleModeOf(int mods);

// The path value after a drag of dx, dy pixels from start, in a viewport width pixels wide
// showing view (the side view looks along x, the top view down y).
TrackValue Dragged(const TrackValue& start, HandleMode mode, int view, double dx, double dy, int width);

}  // namespace mirq_tool
