// The editor's own dialog for choosing a file: the folder's listing (its folders, then the files
// of the kinds asked for), a way up to the parent folder and a name to type, which may be a
// path of its own. A folder that cannot be read is refused, saying why, and the listing stays.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace mirq_tool {

class FileDialog {
 public:
  enum class Purpose { kOpen, kSave };

  // Opens at folder (the current one when empty or unreadable) for files ending in one of
  // endings, any case; none: any file. A save starts with name typed in and adds the first
  // ending to a name without one.
  void Open(std::string title, Purpose purpose, const std::filesystem::path& folder,
            std::vector<std::string> endings, const std::string& name = {});
  // Draws the dialog while it is open; true on the frame a file is chosen, in chosen.
  bool Draw(std::filesystem::path& chosen);
  bool shown() const { return shown_; }
  // Return and Escape as the window saw them: a quick press between two frames never reaches
  // the controls. Answered on the next draw.
  void Submit() { submitted_ = true; }
  void Cancel() { cancelled_ = true; }

 private:
  struct Entry {
    std::string name;
    bool folder;
  };
  // False, with the reason in problem_, when the folder cannot be listed.
  bool Enter(const std::filesystem::path& folder);
  bool Wanted(const std::string& name) const;
  bool Choose(std::filesystem::path& chosen);

  std::string title_;
  Purpose purpose_ = Purpose::kOpen;
  std::vector<std::string> endings_;
  std::filesystem::path folder_;
  std::vector<Entry> entries_;
  std::string problem_;
  char name_[1024] = {};
  bool opening_ = false, shown_ = false, submitted_ = false, cancelled_ = false;
};

}  // namespace mirq_tool
