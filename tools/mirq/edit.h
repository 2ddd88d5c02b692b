// mirq edit: the viewer's window grown into an editor of effects.
#pragma once

#include "view_options.h"

namespace mirq_tool {

using EditOptions = WindowOptions;

struct CommonOptions;

// Runs the editor until its window closes; the exit status, after printing why on failure.
int RunEditor(const EditOptions& options, const CommonOptions& common);

}  // namespace mirq_tool
