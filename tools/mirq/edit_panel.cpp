#include "edit_panel.h"

#include <mirq/mirq.h>

#include <GLFW/glfw3.h>
#include <imgui.h>

#include <cstdio>
#include <utility>

#include "arguments.h"
#include "command.h"
#include "edit/document.h"
#include "edit_properties_panel.h"
#include "edit_timeline.h"
#include "view_messages.h"
#include "view_scene.h"

namespace mirq_tool {
namespace {

constexpr const char* kViewNames[] = {"0 camera", "1 perspective", "2 side", "3 top"};

void FileButtons(EditorState& state, EditDocument& document, EditRequests& requests) {
  requests.save |= ImGui::Button("Save (Ctrl+S)");
  ImGui::SameLine();
  if (ImGui::Button("Save as")) state.askSaveAs = true;
  ImGui::SameLine();
  ImGui::BeginDisabled(!document.history().CanUndo());
  if (ImGui::Button("Undo")) requests.changes.push_back([&document] { document.Undo(); });
  ImGui::EndDisabled();
  ImGui::SameLine();
  ImGui::BeginDisabled(!document.history().CanRedo());
  if (ImGui::Button("Redo")) requests.changes.push_back([&document] { document.Redo(); });
  ImGui::EndDisabled();
  for (int view = 0; view < 4; ++view) {
    if (view) ImGui::SameLine();
    if (ImGui::RadioButton(kViewNames[view], state.view == view)) state.view = view;
  }
}

void PlaybackRow(EditorState& state, EditDocument& document) {
  Playback& playback = state.playback;
  if (ImGui::Button(playback.playing() ? "Pause" : "Play", ImVec2(60, 0))) playback.TogglePlay();
  ImGui::SameLine();
  ImGui::Checkbox("loop", &playback.loop);
  ImGui::SameLine();
  ImGui::SetNextItemWidth(80);
  float seconds = static_cast<float>(playback.seconds);
  if (ImGui::DragFloat("##seconds", &seconds, 0.05f, 0.1f, 60.0f, "%.1f s")) playback.seconds = seconds;
  ImGui::SameLine();
  ImGui::Text("%d%%  %.0f fps", playback.progress(), state.framesPerSecond);
  DrawTimeline(document, state.cursor, playback);
}

void AddButtons(EditorState& state, EditDocument& document, EditRequests& requests) {
  const struct {
    const char* label;
    const char* line;
  } kAdds[] = {{"Plane", "add plane"}, {"Box", "add box"}, {"Sphere", "add sphere"}, {"Light", "add light"}};
  ImGui::TextUnformatted("Add");
  for (const auto& add : kAdds) {
    ImGui::SameLine();
    if (ImGui::SmallButton(add.label))
      requests.changes.push_back([&state, &document, line = std::string(add.line)] {
        RunTyped(document, state.cursor, line);
      });
  }
  ImGui::SameLine();
  if (ImGui::SmallButton("Text...")) state.textDialog.Open();
  state.textDialog.Draw(document, state.cursor, requests.changes);
}

SceneRef RefOfEntry(CEffectInf* effect, const SceneEntry& entry) {
  if (entry.object) return RefOf(entry.object);
  if (entry.light) return RefOf(effect, entry.light);
  return SceneRef::Camera();
}

void SceneTree(EditorState& state, EditDocument& document, const SceneItems& items, EditRequests& requests) {
  ImGui::BeginChild("scene", ImVec2(0, 120), true);
  for (const SceneEntry& entry : items.entries()) {
    const SceneRef ref = RefOfEntry(document.effect(), entry);
    ImGui::PushID(&entry);
    ImGui::Indent(12.0f * static_cast<float>(entry.depth + 1));
    if (ImGui::Selectable(entry.name.c_str(), state.cursor.selected == ref)) state.cursor.selected = ref;
    // Dragging an object onto another puts it under that one; onto the camera, back to the roots.
    if (entry.object && ImGui::BeginDragDropSource()) {
      ImGui::SetDragDropPayload("mirq-object", &ref.index, sizeof ref.index);
      ImGui::TextUnformatted(entry.name.c_str());
      ImGui::EndDragDropSource();
    }
    if (ImGui::BeginDragDropTarget()) {
      if (ImGui::AcceptDragDropPayload("mirq-library") && state.dragged)
        requests.changes.push_back([&state, &document, file = state.dragged, ref] {
          state.cursor.selected = UseLibraryFile(document, *file, ref);
        });
      if (const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("mirq-object")) {
        const SceneRef child = SceneRef::Object(*static_cast<const int*>(payload->Data));
        const SceneRef parent = entry.object ? ref : SceneRef{};
        requests.changes.push_back([&document, child, parent] { document.Reparent(child, parent); });
      }
      ImGui::EndDragDropTarget();
    }
    ImGui::Unindent(12.0f * static_cast<float>(entry.depth + 1));
    ImGui::PopID();
  }
  ImGui::EndChild();
  ImGui::BeginDisabled(state.cursor.selected.kind != SceneRef::Kind::kObject &&
                       state.cursor.selected.kind != SceneRef::Kind::kLight);
  if (ImGui::Button("Delete (Del)"))
    requests.changes.push_back([&state, &document] { RunTyped(document, state.cursor, "delete"); });
  ImGui::EndDisabled();
}

// A field being typed in keeps its own copy of the text: it is emptied from inside.
int ClearWhenAsked(ImGuiInputTextCallbackData* data) {
  auto& state = *static_cast<EditorState*>(data->UserData);
  if (state.clearTyped) data->DeleteChars(0, data->BufTextLen);
  state.clearTyped = false;
  return 0;
}

void TypedLine(EditorState& state, EditDocument& document, MessageLog& messages, EditRequests& requests) {
  char line[512];
  std::snprintf(line, sizeof line, "%s", state.typed.c_str());
  if (state.focusTyped) {
    ImGui::SetWindowFocus();
    ImGui::SetKeyboardFocusHere();
  }
  state.focusTyped = false;
  ImGui::SetNextItemWidth(-1);
  const bool entered = ImGui::InputTextWithHint("##typed", "type a change (Ctrl+L), e.g. add plane", line, sizeof line,
                                                ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_CallbackAlways,
                                                ClearWhenAsked, &state);
  state.typedActive = ImGui::IsItemActive();
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", kTypedHelp);
  state.typed = line;
  if (!entered && !state.submitTyped) return;
  state.submitTyped = false;
  requests.changes.push_back([&state, &document, &messages, text = std::string(line)] {
    const std::string said = RunTyped(document, state.cursor, text);
    messages.Add("> " + text + ": " + said);
  });
  state.typed.clear();
  state.clearTyped = true;
  state.focusTyped = !state.typedActive;  // ready for the next line
}

void Messages(const MessageLog& messages) {
  ImGui::BeginChild("messages", ImVec2(0, 0), true);
  for (const std::string& line : messages.lines()) ImGui::TextWrapped("%s", line.c_str());
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1.0f);
  ImGui::EndChild();
}

void CloseQuestion(EditorState& state) {
  if (state.askBeforeClosing) ImGui::OpenPopup("Unsaved changes");
  state.askBeforeClosing = false;
  state.questionOpen = ImGui::BeginPopupModal("Unsaved changes", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  if (!state.questionOpen) return;
  ImGui::TextUnformatted("The effect has changes that are not saved.");
  if (ImGui::Button("Save (S)")) state.closeAnswer = CloseAnswer::kSave;
  ImGui::SameLine();
  if (ImGui::Button("Discard (D)")) state.closeAnswer = CloseAnswer::kDiscard;
  ImGui::SameLine();
  if (ImGui::Button("Cancel (Esc)")) state.closeAnswer = CloseAnswer::kCancel;
  if (state.closeAnswer != CloseAnswer::kNone) ImGui::CloseCurrentPopup();
  // Answered, it goes this frame: the keys that follow are the editor's.
  state.questionOpen = state.closeAnswer == CloseAnswer::kNone;
  ImGui::EndPopup();
}

// Pictures stb_image reads and the videos FFmpeg mostly meets.
const std::vector<std::string> kChannelEndings = {".png", ".jpg", ".jpeg", ".bmp", ".tga", ".gif", ".mp4",
                                                  ".mov", ".mkv", ".webm", ".avi", ".mxf", ".y4m"};

void OpenFileDialog(EditorState& state, const EditDocument& document, FileUse use) {
  const std::filesystem::path current(Narrow(document.path()));
  state.fileUse = use;
  if (use == FileUse::kChannel)
    state.fileDialog.Open("Channel " + std::to_string(state.fileChannel), FileDialog::Purpose::kOpen, {}, kChannelEndings);
  else if (use == FileUse::kOpen)
    state.fileDialog.Open("Open effect", FileDialog::Purpose::kOpen, current.parent_path(), {".MIRQ"});
  else
    state.fileDialog.Open("Save as (with a new preview)", FileDialog::Purpose::kSave, current.parent_path(), {".MIRQ"},
                          current.filename().string());
}

void Menus(EditorState& state, EditDocument& document, EditRequests& requests) {
  if (!ImGui::BeginMenuBar()) return;
  if (ImGui::BeginMenu("File")) {
    requests.newEffect = ImGui::MenuItem("New", "Ctrl+N");
    if (ImGui::MenuItem("Open...", "Ctrl+O")) state.askOpen = true;
    requests.save = ImGui::MenuItem("Save", "Ctrl+S");
    if (ImGui::MenuItem("Save As...", "Ctrl+Shift+S")) state.askSaveAs = true;
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu("Channels")) {
    for (int channel = 1; channel <= kChannels; ++channel) {
      const std::string& file = state.channelFiles[static_cast<size_t>(channel - 1)];
      const std::string label = "Channel " + std::to_string(channel) + ": " +
                                (file.empty() ? "its signal picture" : file) + "...";
      if (ImGui::MenuItem(label.c_str())) {
        state.fileChannel = channel;
        OpenFileDialog(state, document, FileUse::kChannel);
      }
    }
    ImGui::EndMenu();
  }
  ImGui::Text("  %s%s", state.title.c_str(), document.Changed() ? " (changed)" : "");
  ImGui::EndMenuBar();
}

void FileChoice(EditorState& state, EditDocument& document, EditRequests& requests) {
  if (std::exchange(state.askOpen, false)) OpenFileDialog(state, document, FileUse::kOpen);
  if (std::exchange(state.askSaveAs, false)) OpenFileDialog(state, document, FileUse::kSaveAs);
  std::filesystem::path chosen;
  if (!state.fileDialog.Draw(chosen)) return;
  switch (state.fileUse) {
    case FileUse::kOpen: requests.open = chosen.wstring(); break;
    case FileUse::kSaveAs: requests.saveAs = chosen; break;
    case FileUse::kChannel: requests.channel = {state.fileChannel, chosen}; break;
  }
}

}  // namespace

EditRequests DrawEditPanel(EditorState& state, EditDocument& document, const SceneItems& items,
                           MessageLog& messages, int height) {
  EditRequests requests;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(kEditPanelWidth, static_cast<float>(height)));
  ImGui::Begin("editor", nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_MenuBar);
  Menus(state, document, requests);
  FileButtons(state, document, requests);
  ImGui::Separator();
  PlaybackRow(state, document);
  ImGui::Separator();
  ImGui::TextUnformatted("Scene");
  AddButtons(state, document, requests);
  SceneTree(state, document, items, requests);
  state.dragged = nullptr;
  if (ImGui::CollapsingHeader("Library")) {
    ImGui::BeginChild("library", ImVec2(0, 220), true);
    DrawLibrary(state.catalogue, *state.thumbnails, document, state.cursor, state.dragged, requests.open,
                requests.changes);
    ImGui::EndChild();
  }
  ImGui::Separator();
  ImGui::TextUnformatted("Properties");
  ImGui::BeginChild("properties", ImVec2(0, static_cast<float>(height) * 0.35f), false);
  DrawProperties(document, state.cursor, state.textDialog, state.handleMode, requests.changes);
  if (ImGui::CollapsingHeader("Effect")) DrawEffectDetails(document, requests.changes);
  ImGui::EndChild();
  ImGui::Separator();
  TypedLine(state, document, messages, requests);
  Messages(messages);
  CloseQuestion(state);
  FileChoice(state, document, requests);
  ImGui::End();
  return requests;
}

}  // namespace mirq_tool
