// mirq view: an effect in a window, to play, navigate, pick and save.
#pragma once

#include "view_options.h"

namespace mirq_tool {

using ViewOptions = WindowOptions;

struct CommonOptions;

// Runs the window until it is closed; the exit status, after printing why on failure.
int RunViewer(const ViewOptions& options, const CommonOptions& common);

}  // namespace mirq_tool
