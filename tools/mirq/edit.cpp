#include "edit.h"

#include <mirq/mirq.h>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <functional>
#include <memory>
#include <utility>

#include "arguments.h"
#include "command.h"
#include "edit/document.h"
#include "edit_channels.h"
#include "edit_handles.h"
#include "edit_panel.h"
#include "edit_part_pick.h"
#include "effect_problems.h"
#include "engine_messages.h"
#include "view_controls.h"
#include "view_drag.h"
#include "view_frame_meter.h"
#include "view_input.h"
#include "view_loop.h"
#include "view_messages.h"
#include "view_navigation.h"
#include "view_scene.h"
#include "view_window.h"

namespace mirq_tool {
namespace {

constexpr int kWindowWidth = 1180, kWindowHeight = 720;

std::string FileName(const std::wstring& path) {
  if (path.empty()) return "untitled";
  const std::string named = Narrow(path);
  return named.substr(named.find_last_of("/\\") + 1);
}

struct Drag : PointerDrag {
  HandleMode handle = HandleMode::kNone;
  TrackValue start{};  // the selection's path where the drag began
};

class Editor {
 public:
  Editor(EditDocument& document, const EditOptions& options, ViewWindow& window, InputQueue& input,
         MessageLog& messages)
      : document_(document), options_(options), engine_(document.engine()), window_(window), input_(input),
        messages_(messages), items_(std::make_unique<SceneItems>(engine_->GetEffect())), navigation_(engine_),
        meter_(options.measure), handles_(window.viewport()), channels_(engine_, options.channels, options.fit) {
    state_.catalogue = ReadCatalogue(engine_);
    state_.thumbnails.emplace(engine_);
  }

  void Run() {
    const auto closing = [this] {
      if (!closed_ && glfwWindowShouldClose(window_.glfw())) AskToClose();
      return closed_;
    };
    RunFrames(input_, state_.playback, meter_, state_.framesPerSecond,
              {closing, [this](const InputEvent& event) { Handle(event); }, [this] { DrawFrame(); }});
  }

 private:
  void AskToClose() {
    glfwSetWindowShouldClose(window_.glfw(), GLFW_FALSE);
    AskFirst([this] { closed_ = true; });
  }

  // Unsaved changes are asked about before what would lose them.
  void AskFirst(std::function<void()> then) {
    if (!document_.Changed()) return then();
    afterQuestion_ = std::move(then);
    state_.askBeforeClosing = true;
  }

  void Handle(const InputEvent& event) {
    switch (event.type) {
      case InputEvent::Type::kKey: return Key(event.button, event.mods);
      case InputEvent::Type::kWheel:
        if (window_.viewportRect().Contains(event.x, event.y)) navigation_.Zoom(state_.view, event.notches);
        return;
      case InputEvent::Type::kPress:
        if (!drag_.held() && window_.viewportRect().Contains(event.x, event.y)) Press(event);
        return;
      case InputEvent::Type::kMove: return Move(event.x, event.y);
      case InputEvent::Type::kRelease:
        if (state_.dragged && window_.viewportRect().Contains(event.x, event.y)) return DropFile(event.x, event.y);
        if (event.button != drag_.button) return;
        // A handle ends where it is let go, whatever motion came before.
        if (drag_.moved && drag_.handle != HandleMode::kNone) MoveHandle(event.x, event.y, false);
        if (drag_.Release(event) && handles_.held() == HandleMode::kNone) Pick(drag_.startX, drag_.startY);
        handles_.Let();
        return;
    }
  }

  void Press(const InputEvent& event) {
    drag_ = {};
    drag_.Press(event);
    const TrackRef path = SelectedPath();
    if (event.button == GLFW_MOUSE_BUTTON_LEFT && Track(engine_->GetEffect(), path).Get(state_.cursor.progress, drag_.start))
      drag_.handle = HandleModeOf(event.mods);
    if (drag_.handle == HandleMode::kNone && event.button == GLFW_MOUSE_BUTTON_LEFT && handles_.Grab(event.x, event.y))
      drag_.handle = handles_.held();
    if (drag_.handle == HandleMode::kScale && path.id != TrackId::kPath) drag_.handle = HandleMode::kNone;
  }

  void MoveHandle(double x, double y, bool first) {
    const TrackValue value = handles_.held() != HandleMode::kNone
                                 ? handles_.DragTo(drag_.start, x, y)
                                 : Dragged(drag_.start, drag_.handle, state_.view, x - drag_.startX, y - drag_.startY,
                                           window_.viewportRect().width);
    document_.SetTrack(SelectedPath(), value, state_.playback.progress(), !first);
  }

  TrackRef SelectedPath() const {
    const SceneRef& selected = state_.cursor.selected;
    return {selected, selected.kind == SceneRef::Kind::kObject ? TrackId::kPath : TrackId::kNodePath};
  }

  void Move(double x, double y) {
    bool first = false;
    if (!drag_.Moves(x, y, first)) return;
    if (drag_.handle != HandleMode::kNone) return MoveHandle(x, y, first);
    drag_.Navigate(navigation_, state_.view, window_.viewportRect(), x, y);
  }

  void Key(int key, int mods) {
    const bool control = mods & GLFW_MOD_CONTROL, shift = mods & GLFW_MOD_SHIFT;
    if (state_.questionOpen || state_.askBeforeClosing) {
      // Keys answer here: a quick press never reaches the controls.
      if (key == GLFW_KEY_S) state_.closeAnswer = CloseAnswer::kSave;
      if (key == GLFW_KEY_D) state_.closeAnswer = CloseAnswer::kDiscard;
      if (key == GLFW_KEY_ESCAPE) state_.closeAnswer = CloseAnswer::kCancel;
      // Answered, the keys after it are the editor's again.
      state_.questionOpen = state_.closeAnswer == CloseAnswer::kNone;
      state_.askBeforeClosing = state_.questionOpen && state_.askBeforeClosing;
      return;
    }
    if (state_.fileDialog.shown()) {
      if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) state_.fileDialog.Submit();
      if (key == GLFW_KEY_ESCAPE) state_.fileDialog.Cancel();
      return;
    }
    if (control && key == GLFW_KEY_L) state_.focusTyped = true;
    if ((key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) && state_.typedActive) state_.submitTyped = true;
    if (key == GLFW_KEY_ENTER || key == GLFW_KEY_KP_ENTER) state_.textDialog.Submit();
    if (control && key == GLFW_KEY_Z) Undo(shift);
    if (control && key == GLFW_KEY_Y) Undo(true);
    if (control && key == GLFW_KEY_S) shift ? void(state_.askSaveAs = true) : Save();
    if (control && key == GLFW_KEY_O) state_.askOpen = true;
    if (control && key == GLFW_KEY_N) AskFirst([this] { NewEffect(); });
    if (control && key == GLFW_KEY_Q) glfwSetWindowShouldClose(window_.glfw(), GLFW_TRUE);
    if (ImGui::GetIO().WantTextInput || control) return;
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_3) state_.view = key - GLFW_KEY_0;
    else if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_3) state_.view = key - GLFW_KEY_KP_0;
    switch (key) {
      case GLFW_KEY_SPACE: state_.playback.TogglePlay(); break;
      case GLFW_KEY_RIGHT: state_.playback.Step(1); break;
      case GLFW_KEY_LEFT: state_.playback.Step(-1); break;
      case GLFW_KEY_ESCAPE: state_.cursor.selected = {}; break;
      case GLFW_KEY_DELETE:
        if (document_.Delete(state_.cursor.selected)) state_.cursor.selected = {};
        break;
      case GLFW_KEY_R: navigation_.Reset(state_.view); break;
      case GLFW_KEY_W: state_.handleMode = HandleMode::kMove; break;
      case GLFW_KEY_E: state_.handleMode = HandleMode::kTurn; break;
      case GLFW_KEY_S: state_.handleMode = HandleMode::kScale; break;
      case GLFW_KEY_F2:
        if (const auto text = document_.TextOf(state_.cursor.selected))
          state_.textDialog.OpenFor(state_.cursor.selected, *text);
        break;
      default: break;
    }
  }

  void Answered() {
    const CloseAnswer answer = std::exchange(state_.closeAnswer, CloseAnswer::kNone);
    if (answer == CloseAnswer::kNone) return;
    const std::function<void()> then = std::exchange(afterQuestion_, nullptr);
    if (answer == CloseAnswer::kSave) Save();
    // A new effect is saved through the question for its file; what waited waits for the next ask.
    if (then && (answer == CloseAnswer::kDiscard || (answer == CloseAnswer::kSave && !document_.Changed()))) then();
  }

  void NewEffect() {
    engine_->ShutdownEffect();
    engine_->NewProject();
    engine_->SetRenderEffect(engine_->GetEffectNums() - 1);
    Restart({});
  }

  // The file replaces the effect only once it has loaded; else the effect stays.
  void OpenFile(const std::wstring& file) {
    CEffectInf* before = engine_->GetEffect();
    if (engine_->LoadEffect(file.c_str()) != S_OK) {
      messages_.Add("could not open " + Narrow(file));
      return;
    }
    engine_->DelEffect(before);
    engine_->SetRenderEffect(engine_->GetEffectNums() - 1);
    Restart(file);
    messages_.Add("opened " + FileName(file));
  }

  // A new document on the engine's current effect: history, selection and views start again.
  void Restart(std::wstring path) {
    document_ = EditDocument(engine_, std::move(path));
    state_.cursor.selected = {};
    ListScene();
    state_.playback.SetProgress(0);
    for (int view = 1; view <= 3; ++view) navigation_.Reset(view);
  }

  void GiveChannel(int channel, const std::filesystem::path& file) {
    const std::string error = channels_.Give(channel, file);
    messages_.Add(error.empty() ? "channel " + std::to_string(channel) + " shows " + file.filename().string() : error);
    state_.channelFiles = channels_.files();
  }

  void Undo(bool redo) {
    const std::string label = redo ? document_.Redo() : document_.Undo();
    messages_.Add(label.empty() ? (redo ? "nothing to redo" : "nothing to undo") : (redo ? "redid " : "undid ") + label);
  }

  void Save() {
    if (document_.path().empty()) {
      state_.askSaveAs = true;
      return;
    }
    messages_.Add(document_.Save() ? "saved " + FileName(document_.path()) : "could not save " + FileName(document_.path()));
  }

  void SaveAs(const std::filesystem::path& file) {
    messages_.Add(document_.SaveAs(file.wstring()) ? "saved " + file.string() : "could not save " + file.string());
  }

  // A library file let go over the view goes onto what is drawn there, a material or picture
  // onto the part under the pointer.
  void DropFile(double x, double y) {
    const LibraryFile file = *state_.dragged;
    state_.dragged = nullptr;
    Pick(x, y);
    int part = 0;
    if ((file.type == FILE_MATERIAL || file.type == FILE_MEDIA) && state_.cursor.selected.kind == SceneRef::Kind::kObject) {
      const ViewportRect& rect = window_.viewportRect();
      part = PartUnder(engine_, state_.cursor.selected, static_cast<float>((x - rect.x) / rect.width),
                       static_cast<float>((y - rect.y) / rect.height), state_.view, state_.playback.exactProgress());
      // The effect was read back from its snapshot: its things are new.
      ListScene();
    }
    state_.cursor.selected = UseLibraryFile(document_, file, state_.cursor.selected, part);
  }

  void Pick(double x, double y) {
    const ViewportRect& rect = window_.viewportRect();
    const float fx = static_cast<float>((x - rect.x) / rect.width), fy = static_cast<float>((y - rect.y) / rect.height);
    const SceneEntry* entry = items_->Find(engine_->Choose(fx, fy, state_.view, state_.playback.progress()));
    if (!entry) state_.cursor.selected = {};
    else if (entry->object) state_.cursor.selected = RefOf(entry->object);
    else if (entry->light) state_.cursor.selected = RefOf(engine_->GetEffect(), entry->light);
    else state_.cursor.selected = SceneRef::Camera();
  }

  // The scene list again after a change of what is in it, and the engine's selection marks.
  void Relist() {
    if (document_.structure() != listed_) ListScene();
    if (state_.cursor.selected == marked_) return;
    items_->ClearSelection();
    CEffectInf* effect = engine_->GetEffect();
    if (CObjectInf* object = FindObject(effect, state_.cursor.selected)) object->SetPickOn(true);
    if (CLightInf* light = FindLight(effect, state_.cursor.selected)) light->SetPickOn(1);
    if (CCameraInf* camera = FindCamera(effect, state_.cursor.selected)) camera->SetPickOn(true);
    marked_ = state_.cursor.selected;
  }

  void ListScene() {
    items_ = std::make_unique<SceneItems>(engine_->GetEffect());
    listed_ = document_.structure();
    marked_ = {};
    // Saving the snapshot behind such a change draws previews with the signal pictures.
    channels_.ShowAgain();
    if (!Exists(engine_->GetEffect(), state_.cursor.selected)) state_.cursor.selected = {};
  }

  void DrawFrame() {
    Relist();
    if (window_.PlaceViewport(kEditPanelWidth)) {
      const ViewportRect& rect = window_.viewportRect();
      engine_->SetPixel(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
    }
    if (const std::string error = channels_.Feed(); !error.empty()) messages_.Add(error);
    const float progress = state_.playback.exactProgress();
    // Objects in the editor views stand where the effect camera's last frame left them.
    if (state_.view != 0) engine_->RenderAt(0, progress, 0);
    const bool drawn = engine_->RenderAt(state_.view, progress, window_.viewport()) == S_OK;
    if (!drawn && !renderFailed_) messages_.Add("the engine could not draw this frame");
    renderFailed_ = !drawn;
    handles_.Show(engine_->GetEffect(), state_.cursor.selected, state_.handleMode, state_.view,
                  state_.playback.progress(), window_.viewportRect(), navigation_);
    window_.UseControlsContext();

    int width = 0, height = 0;
    glfwGetFramebufferSize(window_.glfw(), &width, &height);
    meter_.PanelStarts();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    state_.title = FileName(document_.path());
    state_.cursor.progress = state_.playback.progress();
    EditRequests requests = DrawEditPanel(state_, document_, *items_, messages_, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    meter_.PanelEnds();
    glfwSwapBuffers(window_.glfw());

    const int progressBefore = state_.cursor.progress;
    for (const auto& change : requests.changes) change();
    if (state_.cursor.progress != progressBefore) state_.playback.SetProgress(state_.cursor.progress);
    if (requests.save) Save();
    if (requests.saveAs) SaveAs(*requests.saveAs);
    if (requests.newEffect) AskFirst([this] { NewEffect(); });
    if (requests.open) AskFirst([this, file = *requests.open] { OpenFile(file); });
    if (requests.channel) GiveChannel(requests.channel->first, requests.channel->second);
    Answered();
    const std::string title = "mirq edit - " + state_.title + (document_.Changed() ? " *" : "") + " - " +
                              std::to_string(state_.playback.progress()) + "%";
    if (title != shownTitle_) window_.SetTitle(shownTitle_ = title);
  }

  EditDocument& document_;
  const EditOptions& options_;
  CMirqInf* engine_;
  ViewWindow& window_;
  InputQueue& input_;
  MessageLog& messages_;
  std::unique_ptr<SceneItems> items_;
  ViewNavigation navigation_;
  EditorState state_;
  Drag drag_;
  FrameMeter meter_;
  DrawnHandles handles_;
  unsigned listed_ = 0;
  SceneRef marked_;
  bool renderFailed_ = false, closed_ = false;
  std::string shownTitle_;
  std::function<void()> afterQuestion_;  // what waits for the unsaved-changes question
  EditChannels channels_;
};

// The effect named, or a new one, shown on the window's viewport; empty, or why not.
std::string OpenEffect(CMirqInf* engine, ViewWindow& window, const EditOptions& options, const CommonOptions& common) {
  window.PlaceViewport(kEditPanelWidth);
  const ViewportRect& rect = window.viewportRect();
  engine->SetPixel(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
  const bool device = engine->Init(window.viewport(), nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK;
  window.UseControlsContext();
  if (!device) {
    const std::string said = common.messages->TakeJoined();
    return "no OpenGL device to render with" + (said.empty() ? "" : " (" + said + ")");
  }
  if (!options.effect.empty()) {
    engine->ShutdownEffect();
    if (engine->LoadEffect(InputPath(options.effect).c_str()) != S_OK)
      return LoadFailure(options.effect, common.library, *common.messages);
    engine->SetRenderEffect(engine->GetEffectNums() - 1);
  }
  return ShowChannelPictures(engine, options.channels, options.fit);
}

int EditIn(ViewWindow& window, CMirqInf* engine, const EditOptions& options, const CommonOptions& common) {
  if (const std::string error = OpenEffect(engine, window, options, common); !error.empty()) return Fail(error);
  MessageLog messages;
  for (const std::string& text : common.messages->Take()) messages.Add(text);
  InputQueue input(window.glfw());
  const Controls controls(window.glfw());
  if (!controls.ok()) return Fail("cannot draw the controls with OpenGL 3.3");
  window.Show();
  EditDocument document(engine, options.effect.empty() ? std::wstring() : InputPath(options.effect));
  Editor(document, options, window, input, messages).Run();
  return 0;
}

}  // namespace

int RunEditor(const EditOptions& options, const CommonOptions& common) {
  std::string error;
  const std::unique_ptr<ViewWindow> window =
      ViewWindow::Open("mirq edit - " + FileName(Widen(options.effect)), kWindowWidth, kWindowHeight, error);
  if (!window) return Fail(error);
  CMirqInf* engine = getMirq();
  const int status = EditIn(*window, engine, options, common);
  engine->DeleteMirq();
  return status;
}

}  // namespace mirq_tool
