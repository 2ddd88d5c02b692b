// The user-message sink: every text the engine shows the user goes through here.
#pragma once

#include "mirq/MirqPlatform.h"

namespace mirq {

// Shows a message; empty caption is allowed. Goes to the host's handler or to stderr.
void ShowMessage(const wchar_t* text, const wchar_t* caption);
// A null handler restores the default.
void SetMessageHandler(MirqMessageHandler handler, void* user);

}  // namespace mirq
