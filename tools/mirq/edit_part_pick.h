// Which part of an object shows at a point of a view. The engine picks objects, not their
// parts: each part is drawn alone in white, offscreen, the others black, and the pixel read
// back. The effect is put back from a snapshot afterwards, so its things are handed out anew.
#pragma once

#include "edit/scene_ref.h"

class CMirqInf;

namespace mirq_tool {

// The part (from 0) of the object drawn at x, y (0..1 of the view, from the top left) in a
// view at a progress; 0 when the object has one part or none of its parts is drawn there.
int PartUnder(CMirqInf* engine, const SceneRef& object, float x, float y, int view, float progress);

}  // namespace mirq_tool
