#include "edit_text_field.h"

#include <imgui.h>

#include <cstdio>

namespace mirq_tool {

bool TextField::Draw(const char* id, const std::string& value, bool multiline) {
  if (!editing_) std::snprintf(buffer_, sizeof buffer_, "%s", value.c_str());
  if (multiline) ImGui::InputTextMultiline(id, buffer_, sizeof buffer_, ImVec2(-1, 40));
  else ImGui::InputText(id, buffer_, sizeof buffer_);
  editing_ = ImGui::IsItemActive();
  if (!ImGui::IsItemDeactivatedAfterEdit()) return false;
  typed_ = buffer_;
  return true;
}

}  // namespace mirq_tool
