#include "edit_text_dialog.h"

#include <imgui.h>

#include <cstdio>
#include <utility>

#include "command.h"
#include "edit/document.h"
#include "edit_typed.h"
#include "font_faces.h"

namespace mirq_tool {
namespace {

constexpr const char* kTitle = "Text";
constexpr const char* kQualities[] = {"high", "medium", "low"};

}  // namespace

void TextDialog::Open() {
  open_ = true;
  submit_ = false;
  editing_ = {};
}

void TextDialog::OpenFor(const SceneRef& thing, const TextRecipe& now) {
  open_ = true;
  submit_ = false;
  editing_ = thing;
  std::snprintf(text_, sizeof text_, "%s", Narrow(now.text).c_str());
  face_ = Narrow(now.face);
  quality_ = 1;
  qualityChanged_ = false;
  extruded_ = now.extruded;
}

void TextDialog::ReadFaces() {
  if (faces_.empty()) faces_ = FontFaces();
}

void TextDialog::Draw(EditDocument& document, EditCursor& cursor, std::vector<std::function<void()>>& changes) {
  if (open_) {
    ImGui::OpenPopup(kTitle);
    ReadFaces();
    open_ = false;
  }
  shown_ = ImGui::BeginPopupModal(kTitle, nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  if (!shown_) return;
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  const bool submitted = std::exchange(submit_, false);
  const bool entered = ImGui::InputText("text", text_, sizeof text_,
                                        ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_AutoSelectAll) ||
                       submitted;
  // A font object always shows its own face.
  ImGui::BeginDisabled(editing_ && !extruded_);
  if (ImGui::BeginCombo("face", face_.c_str())) {
    for (const std::string& face : faces_)
      if (ImGui::Selectable(face.c_str(), face == face_)) face_ = face;
    ImGui::EndCombo();
  }
  ImGui::EndDisabled();
  if (ImGui::Combo("quality", &quality_, kQualities, 3)) qualityChanged_ = true;
  if (!editing_) ImGui::Checkbox("3D text (else a font object of four coloured parts)", &extruded_);
  if (ImGui::Button(editing_ ? "Change" : "Add") || entered) {
    TextRecipe recipe;
    recipe.text = Widen(text_);
    recipe.face = Widen(face_);
    recipe.quality = static_cast<FONT_QUAL>(quality_);
    recipe.extruded = extruded_;
    if (editing_)
      changes.push_back([&document, thing = editing_, recipe, quality = qualityChanged_] {
        document.EditText(thing, recipe, quality);
      });
    else
      changes.push_back([&document, &cursor, recipe] {
        if (const SceneRef made = document.AddText(recipe, {})) cursor.selected = made;
      });
    ImGui::CloseCurrentPopup();
    shown_ = false;
  }
  ImGui::SameLine();
  if (ImGui::Button("Cancel")) ImGui::CloseCurrentPopup(), shown_ = false;
  ImGui::EndPopup();
}

}  // namespace mirq_tool
