// The editor's side panel: the File and Channels menus, views, the timeline, the scene with what can be added to it,
// the selection's properties, a line to type changes and the messages. Changes are collected
// while the panel draws and made afterwards, when no handle the panel drew from is in use.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edit/handle_geometry.h"
#include "edit_channels.h"
#include "edit_file_dialog.h"
#include "edit_library_panel.h"
#include "edit_thumbnails.h"
#include "edit_text_dialog.h"
#include "edit_typed.h"
#include "view_playback.h"

namespace mirq_tool {

class EditDocument;
class MessageLog;
class SceneItems;

constexpr int kEditPanelWidth = 400;

enum class CloseAnswer { kNone, kSave, kDiscard, kCancel };

// What the file dialog is choosing for.
enum class FileUse { kOpen, kSaveAs, kChannel };

struct EditorState {
  std::string title;  // the file's name, or "untitled"
  int view = 0;
  Playback playback;
  double framesPerSecond = 0;
  EditCursor cursor;
  HandleMode handleMode = HandleMode::kMove;  // the handles drawn on the selection
  std::string typed;          // the line being typed
  bool focusTyped = false;    // put the keyboard on the line this frame
  bool typedActive = false;   // the line has the keyboard
  // Return was pressed on the line: seen in the window's own events, since a press and release
  // between two frames never reach the controls.
  bool submitTyped = false;
  bool clearTyped = false;
  std::vector<LibraryCategory> catalogue;
  std::optional<Thumbnails> thumbnails;  // of the catalogue's files
  TextDialog textDialog;
  const LibraryFile* dragged = nullptr;  // a library file being dragged this frame
  bool askBeforeClosing = false;  // open the unsaved-changes question this frame
  bool questionOpen = false;
  CloseAnswer closeAnswer = CloseAnswer::kNone;
  bool askSaveAs = false;
  bool askOpen = false;
  FileDialog fileDialog;
  FileUse fileUse = FileUse::kOpen;
  int fileChannel = 1;                   // FileUse::kChannel: the channel given the file
  std::array<std::string, kChannels> channelFiles;  // what the menu gave each channel, for its label
};

struct EditRequests {
  bool save = false;
  bool newEffect = false;
  std::optional<std::wstring> open;  // an effect file, absolute or in the library
  std::optional<std::filesystem::path> saveAs;
  std::optional<std::pair<int, std::filesystem::path>> channel;  // a channel given a file
  std::vector<std::function<void()>> changes;
};

EditRequests DrawEditPanel(EditorState& state, EditDocument& document, const SceneItems& items,
                           MessageLog& messages, int height);

}  // namespace mirq_tool
