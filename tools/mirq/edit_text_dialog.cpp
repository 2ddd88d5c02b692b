#include "edit_text_dialog.h"

#include <imgui.h>

#include <algorithm>

#include "command.h"
#include "edit/document.h"
#include "edit_typed.h"
#include "font_faces.h"

namespace mirq_tool {

void TextDialog::Draw(EditDocument& document, EditCursor& cursor, std::vector<std::function<void()>>& changes) {
  if (open_) {
    ImGui::OpenPopup("Add text");
    if (faces_.empty()) {
      faces_ = FontFaces();
      const auto liberation = std::find(faces_.begin(), faces_.end(), "Liberation Sans");
      face_ = liberation == faces_.end() ? 0 : static_cast<int>(liberation - faces_.begin());
    }
    open_ = false;
  }
  if (!ImGui::BeginPopupModal("Add text", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) return;
  ImGui::InputText("text", text_, sizeof text_);
  const char* shown = faces_.empty() ? "" : faces_[static_cast<size_t>(face_)].c_str();
  if (ImGui::BeginCombo("face", shown)) {
    for (size_t i = 0; i < faces_.size(); ++i)
      if (ImGui::Selectable(faces_[i].c_str(), static_cast<int>(i) == face_)) face_ = static_cast<int>(i);
    ImGui::EndCombo();
  }
  static constexpr const char* kQualities[] = {"high", "medium", "low"};
  ImGui::Combo("quality", &quality_, kQualities, 3);
  ImGui::Checkbox("3D text (else a font object of four coloured parts)", &extruded_);
  if (ImGui::Button("Add")) {
    TextRecipe recipe;
    recipe.text = Widen(text_);
    if (!faces_.empty()) recipe.face = Widen(faces_[static_cast<size_t>(face_)]);
    recipe.quality = static_cast<FONT_QUAL>(quality_);
    recipe.extruded = extruded_;
    changes.push_back([&document, &cursor, recipe] {
      if (const SceneRef made = document.AddText(recipe, {})) cursor.selected = made;
    });
    ImGui::CloseCurrentPopup();
  }
  ImGui::SameLine();
  if (ImGui::Button("Cancel")) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
}

}  // namespace mirq_tool
