// The progress bar with the selection's keys marked, one row a keyed track: a click on a key goes
// there, a drag anywhere scrubs.
#pragma once

namespace mirq_tool {

class EditDocument;
class Playback;
struct EditCursor;

void DrawTimeline(EditDocument& document, const EditCursor& cursor, Playback& playback);

}  // namespace mirq_tool
