#include "edit_file_dialog.h"

#include <imgui.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>
#include <utility>

namespace mirq_tool {
namespace {

// A folder of more is listed this far: the dialog stays quick on any folder.
constexpr size_t kMostEntries = 5000;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && Lower(text.substr(text.size() - ending.size())) == Lower(ending);
}

}  // namespace

void FileDialog::Open(std::string title, Purpose purpose, const std::filesystem::path& folder,
                      std::vector<std::string> endings, const std::string& name) {
  title_ = std::move(title);
  purpose_ = purpose;
  endings_ = std::move(endings);
  std::snprintf(name_, sizeof name_, "%s", name.c_str());
  std::error_code error;
  if (folder.empty() || !Enter(folder)) Enter(std::filesystem::current_path(error));
  problem_.clear();
  opening_ = true;
  submitted_ = cancelled_ = false;
}

bool FileDialog::Enter(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<Entry> entries;
  std::filesystem::directory_iterator it(folder, std::filesystem::directory_options::none, error);
  for (; !error && it != std::filesystem::directory_iterator() && entries.size() < kMostEntries; it.increment(error)) {
    std::error_code kind;
    const bool isFolder = it->is_directory(kind);
    const std::string name = it->path().filename().string();
    if (isFolder || Wanted(name)) entries.push_back({name, isFolder});
  }
  if (error) {
    problem_ = "cannot read " + folder.string() + ": " + error.message();
    return false;
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return a.folder != b.folder ? a.folder : Lower(a.name) < Lower(b.name);
  });
  folder_ = std::filesystem::absolute(folder, error).lexically_normal();
  entries_ = std::move(entries);
  problem_.clear();
  return true;
}

bool FileDialog::Wanted(const std::string& name) const {
  return endings_.empty() ||
         std::any_of(endings_.begin(), endings_.end(), [&](const std::string& ending) { return EndsWith(name, ending); });
}

bool FileDialog::Choose(std::filesystem::path& chosen) {
  std::string name = name_;
  if (name.empty()) return false;
  std::filesystem::path file = std::filesystem::path(name).is_absolute() ? std::filesystem::path(name) : folder_ / name;
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    Enter(file);
    name_[0] = 0;
    return false;
  }
  if (purpose_ == Purpose::kSave && !endings_.empty() && !Wanted(name)) file += endings_.front();
  if (purpose_ == Purpose::kOpen && !std::filesystem::is_regular_file(file, error)) {
    problem_ = "no such file: " + file.string();
    return false;
  }
  chosen = file.lexically_normal();
  return true;
}

bool FileDialog::Draw(std::filesystem::path& chosen) {
  if (opening_) ImGui::OpenPopup(title_.c_str());
  const bool appearing = std::exchange(opening_, false);
  shown_ = ImGui::BeginPopupModal(title_.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  if (!shown_) return false;
  bool done = false;
  ImGui::TextUnformatted(folder_.string().c_str());
  if (ImGui::Button("Parent folder") && folder_.has_parent_path()) Enter(folder_.parent_path());
  ImGui::BeginChild("listing", ImVec2(460, 260), true);
  for (const Entry& entry : entries_) {
    const std::string label = entry.folder ? "[" + entry.name + "]" : entry.name;
    if (!ImGui::Selectable(label.c_str(), !entry.folder && entry.name == name_, ImGuiSelectableFlags_AllowDoubleClick))
      continue;
    if (entry.folder) {
      Enter(folder_ / entry.name);
      break;  // the listing changed under the loop
    }
    std::snprintf(name_, sizeof name_, "%s", entry.name.c_str());
    if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left)) done = Choose(chosen);
  }
  ImGui::EndChild();
  if (appearing) ImGui::SetKeyboardFocusHere();
  ImGui::SetNextItemWidth(460);
  const bool entered = ImGui::InputTextWithHint("##name", "name, or a path", name_, sizeof name_,
                                                ImGuiInputTextFlags_EnterReturnsTrue);
  if (!problem_.empty()) ImGui::TextColored(ImVec4(1, 0.4f, 0.3f, 1), "%s", problem_.c_str());
  const bool submitted = std::exchange(submitted_, false), cancelled = std::exchange(cancelled_, false);
  if (ImGui::Button(purpose_ == Purpose::kSave ? "Save" : "Open") || entered || submitted) done = Choose(chosen);
  ImGui::SameLine();
  if (ImGui::Button("Cancel") || cancelled) ImGui::CloseCurrentPopup();
  if (done) ImGui::CloseCurrentPopup();
  ImGui::EndPopup();
  return done;
}

}  // namespace mirq_tool
