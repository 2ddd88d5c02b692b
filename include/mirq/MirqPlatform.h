// Process-wide services: where user messages go and which folder is the library root.
#pragma once

#include "MirqTypes.h"

// Receives every message the engine shows the user (text and caption as fixed by the engine).
typedef void (*MirqMessageHandler)(const wchar_t* text, const wchar_t* caption, void* user);

// Installs a handler for user messages; a null handler restores the default, which writes
// "caption: text" to stderr.
MIRQ_API void MirqSetMessageHandler(MirqMessageHandler handler, void* user);

// Sets the application folder that relative library paths resolve against. Without a call the
// folder is $MIRQ_APP_DIR when set, else the folder of the running executable. Returns E_FAIL
// for a null or over-long folder.
MIRQ_API long MirqSetApplicationFolder(const wchar_t* folder);
