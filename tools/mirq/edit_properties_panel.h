// The selection's tracks at the progress, to type or drag; a change where there is no key makes
// one. Material sources, shape effects, filters, a text's words and the effect's details too.
#pragma once

#include <functional>
#include <vector>

#include "edit/handle_geometry.h"

namespace mirq_tool {

class EditDocument;
struct EditCursor;
class TextDialog;

// handles: the mode of the handles drawn in the view, switched here too.
void DrawProperties(EditDocument& document, const EditCursor& cursor, TextDialog& textDialog, HandleMode& handles,
                    std::vector<std::function<void()>>& changes);
void DrawEffectDetails(EditDocument& document, std::vector<std::function<void()>>& changes);

}  // namespace mirq_tool
