#include "view_panel.h"

#include <imgui.h>

#include "view_messages.h"
#include "view_properties.h"
#include "view_scene.h"

namespace mirq_tool {
namespace {

constexpr const char* kViewNames[] = {"0 camera", "1 perspective", "2 side", "3 top"};
const ImVec4 kKeyColour(1.0f, 0.8f, 0.2f, 1.0f);

void ViewButtons(ViewerState& state) {
  for (int view = 0; view < 4; ++view) {
    if (view % 2) ImGui::SameLine();
    if (ImGui::RadioButton(kViewNames[view], state.view == view)) state.view = view;
  }
}

void PlaybackControls(ViewerState& state) {
  Playback& playback = state.playback;
  int progress = playback.progress();
  ImGui::SetNextItemWidth(-1);
  if (ImGui::SliderInt("##progress", &progress, 0, 100, "progress %d")) playback.SetProgress(progress);
  if (ImGui::Button(playback.playing() ? "Pause" : "Play", ImVec2(70, 0))) playback.TogglePlay();
  ImGui::SameLine();
  ImGui::Checkbox("loop", &playback.loop);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(-1);
  float seconds = static_cast<float>(playback.seconds);
  if (ImGui::DragFloat("##seconds", &seconds, 0.05f, 0.1f, 60.0f, "%.1f s")) playback.seconds = seconds;
  ImGui::Text("%.0f frames per second", state.framesPerSecond);
}

const SceneEntry* SceneList(const ViewerState& state, const SceneItems& items) {
  const SceneEntry* clicked = nullptr;
  ImGui::BeginChild("scene", ImVec2(0, 140), true);
  for (const SceneEntry& entry : items.entries()) {
    ImGui::PushID(&entry);
    ImGui::Indent(12.0f * static_cast<float>(entry.depth + 1));
    if (ImGui::Selectable(entry.name.c_str(), state.selected == &entry)) clicked = &entry;
    ImGui::Unindent(12.0f * static_cast<float>(entry.depth + 1));
    ImGui::PopID();
  }
  ImGui::EndChild();
  return clicked;
}

void SelectedProperties(const ViewerState& state) {
  if (!state.selected) {
    ImGui::TextDisabled("Click an object, light or camera.");
    return;
  }
  static constexpr const char* kKinds[] = {"camera", "object", "light"};
  ImGui::Text("%s: %s", kKinds[static_cast<int>(state.selected->kind)], state.selected->name.c_str());
  if (!ImGui::BeginTable("properties", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_SizingStretchProp)) return;
  ImGui::TableSetupColumn("property");
  ImGui::TableSetupColumn("value");
  ImGui::TableSetupColumn("keys");
  ImGui::TableHeadersRow();
  for (const PropertyRow& row : PropertiesAt(*state.selected, state.playback.progress())) {
    ImGui::TableNextRow();
    ImGui::TableNextColumn();
    if (row.keyHere) ImGui::TextColored(kKeyColour, "%s", row.name.c_str());
    else ImGui::TextUnformatted(row.name.c_str());
    ImGui::TableNextColumn();
    ImGui::TextUnformatted(row.value.c_str());
    ImGui::TableNextColumn();
    ImGui::TextWrapped("%s", row.keys.c_str());
  }
  ImGui::EndTable();
}

void Messages(const MessageLog& messages) {
  ImGui::BeginChild("messages", ImVec2(0, 0), true);
  for (const std::string& line : messages.lines()) ImGui::TextWrapped("%s", line.c_str());
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

}  // namespace

PanelRequests DrawPanel(ViewerState& state, const SceneItems& items, const MessageLog& messages, int height) {
  PanelRequests requests;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(kPanelWidth, static_cast<float>(height)));
  ImGui::Begin("panel", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings);
  ImGui::TextWrapped("%s", state.effectName.c_str());
  ImGui::Separator();
  ViewButtons(state);
  ImGui::BeginDisabled(state.view == 0);
  requests.resetView = ImGui::Button("Reset view (R)");
  ImGui::EndDisabled();
  ImGui::SameLine();
  requests.save = ImGui::Button("Save (Ctrl+S)");
  ImGui::Separator();
  PlaybackControls(state);
  ImGui::Separator();
  requests.select = SceneList(state, items);
  SelectedProperties(state);
  ImGui::Separator();
  ImGui::TextUnformatted("Messages");
  Messages(messages);
  ImGui::End();
  return requests;
}

}  // namespace mirq_tool
