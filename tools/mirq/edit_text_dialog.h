// The question a text asks: its words, its face from the fonts the system has, its quality
// and, for a new one, whether it is 3D text or a font object. Opened for a new text, or for
// the selected text to change what it says.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "edit/scene_ref.h"

namespace mirq_tool {

class EditDocument;
struct EditCursor;
struct TextRecipe;

class TextDialog {
 public:
  void Open();
  // Asks again for what the text thing says now.
  void OpenFor(const SceneRef& thing, const TextRecipe& now);
  // Return, seen in the window's own events: a quick press never reaches the controls.
  void Submit() { submit_ = shown_; }
  // Draws the question while it is open; the text added or changed goes onto changes.
  void Draw(EditDocument& document, EditCursor& cursor, std::vector<std::function<void()>>& changes);

 private:
  void ReadFaces();
  bool open_ = false;
  SceneRef editing_;  // none: a new text
  char text_[260] = "Title";
  std::vector<std::string> faces_;  // read when first asked
  std::string face_ = "Liberation Sans";
  int quality_ = 1;
  bool qualityChanged_ = false;
  bool extruded_ = true;
  bool shown_ = false, submit_ = false;
};

}  // namespace mirq_tool
