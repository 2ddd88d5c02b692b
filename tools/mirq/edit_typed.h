// Changes typed as a line ("add plane", "move 1 0 0", "channel 1"), for users who know what
// they want and for scripts that drive the window: the same changes the panels make.
#pragma once

#include <string>

#include "edit/scene_ref.h"

namespace mirq_tool {

class EditDocument;

// Where the editor is: what is selected and the progress changes are keyed at.
struct EditCursor {
  SceneRef selected;
  int progress = 0;
};

// Carries the line out; what happened, for the message list.
std::string RunTyped(EditDocument& document, EditCursor& cursor, const std::string& line);

// The lines RunTyped knows, one a line, for the help.
extern const char* const kTypedHelp;

}  // namespace mirq_tool
