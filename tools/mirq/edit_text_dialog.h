// The question a new text asks: its words, its face from the fonts the system has, its quality
// and whether it is 3D text or a font object.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mirq_tool {

class EditDocument;
struct EditCursor;

class TextDialog {
 public:
  void Open() { open_ = true; }
  // Draws the question while it is open; adding the text goes onto changes.
  void Draw(EditDocument& document, EditCursor& cursor, std::vector<std::function<void()>>& changes);

 private:
  bool open_ = false;
  char text_[260] = "Title";
  std::vector<std::string> faces_;  // read when first asked
  int face_ = 0, quality_ = 1;
  bool extruded_ = true;
};

}  // namespace mirq_tool
