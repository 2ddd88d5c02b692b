#include "view.h"

#include <mirq/mirq.h>

#include <GLFW/glfw3.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include "arguments.h"
#include "command.h"
#include "effect_problems.h"
#include "engine_messages.h"
#include "view_controls.h"
#include "view_drag.h"
#include "view_frame_meter.h"
#include "view_input.h"
#include "view_loop.h"
#include "view_messages.h"
#include "view_navigation.h"
#include "view_panel.h"
#include "view_scene.h"
#include "view_window.h"

namespace mirq_tool {
namespace {

constexpr int kWindowWidth = 1100, kWindowHeight = 660;

class Viewer {
 public:
  Viewer(CMirqInf* engine, ViewWindow& window, InputQueue& input, MessageLog& messages, std::wstring path,
         std::string name, int measuredFrames)
      : engine_(engine), window_(window), input_(input), messages_(messages), path_(std::move(path)),
        items_(engine->GetEffect()), navigation_(engine), meter_(measuredFrames) {
    state_.effectName = std::move(name);
  }

  void Run() {
    RunFrames(input_, state_.playback, meter_, state_.framesPerSecond,
              {[this] { return glfwWindowShouldClose(window_.glfw()) != 0; },
               [this](const InputEvent& event) { Handle(event); }, [this] { DrawFrame(); }});
  }

 private:
  void Handle(const InputEvent& event) {
    switch (event.type) {
      case InputEvent::Type::kKey: return Key(event.button, event.mods);
      case InputEvent::Type::kWheel:
        if (window_.viewportRect().Contains(event.x, event.y)) navigation_.Zoom(state_.view, event.notches);
        return;
      case InputEvent::Type::kPress:
        if (!drag_.held() && window_.viewportRect().Contains(event.x, event.y)) drag_.Press(event);
        return;
      case InputEvent::Type::kMove: {
        bool first = false;
        if (drag_.Moves(event.x, event.y, first))
          drag_.Navigate(navigation_, state_.view, window_.viewportRect(), event.x, event.y);
        return;
      }
      case InputEvent::Type::kRelease:
        if (event.button != drag_.button) return;
        if (drag_.Release(event)) Pick(drag_.startX, drag_.startY);
        return;
    }
  }

  void Key(int key, int mods) {
    if (ImGui::GetIO().WantTextInput) return;
    const bool save = key == GLFW_KEY_S && (mods & GLFW_MOD_CONTROL);
    const bool modifier = key >= GLFW_KEY_LEFT_SHIFT && key <= GLFW_KEY_RIGHT_SUPER;  // Ctrl itself
    if (!save && !modifier) overwriteAsked_ = false;
    if (key >= GLFW_KEY_0 && key <= GLFW_KEY_3) state_.view = key - GLFW_KEY_0;
    else if (key >= GLFW_KEY_KP_0 && key <= GLFW_KEY_KP_3) state_.view = key - GLFW_KEY_KP_0;
    switch (key) {
      case GLFW_KEY_SPACE: state_.playback.TogglePlay(); break;
      case GLFW_KEY_RIGHT: state_.playback.Step(1); break;
      case GLFW_KEY_LEFT: state_.playback.Step(-1); break;
      case GLFW_KEY_ESCAPE: ClearSelection(); break;
      case GLFW_KEY_R: navigation_.Reset(state_.view); break;
      case GLFW_KEY_S:
        if (save) Save();
        break;
      default: break;
    }
  }

  void Pick(double x, double y) {
    const ViewportRect& rect = window_.viewportRect();
    const float fx = static_cast<float>((x - rect.x) / rect.width), fy = static_cast<float>((y - rect.y) / rect.height);
    state_.selected = items_.Find(engine_->Choose(fx, fy, state_.view, state_.playback.progress()));
  }

  void ClearSelection() {
    items_.ClearSelection();
    state_.selected = nullptr;
  }

  // The file is the user's: the first Ctrl+S asks, the second writes over it.
  void Save() {
    if (!overwriteAsked_) {
      overwriteAsked_ = true;
      messages_.Add("Ctrl+S again writes over " + state_.effectName + "; any other key keeps it as it is");
      return;
    }
    overwriteAsked_ = false;
    if (engine_->SaveEffect(path_.c_str(), 0) == S_OK) messages_.Add("saved " + state_.effectName);
    else messages_.Add("could not save " + state_.effectName);
  }

  void DrawFrame() {
    if (window_.PlaceViewport(kPanelWidth)) {
      const ViewportRect& rect = window_.viewportRect();
      engine_->SetPixel(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
    }
    const float progress = state_.playback.exactProgress();
    // The editor views draw objects where the last frame of the effect's camera left them:
    // that frame comes first, offscreen, when the progress moved.
    if (state_.view != 0 && progress != placedProgress_) engine_->RenderAt(0, progress, 0);
    placedProgress_ = progress;
    const bool drawn = engine_->RenderAt(state_.view, progress, window_.viewport()) == S_OK;
    if (!drawn && !renderFailed_) messages_.Add("the engine could not draw this frame");
    renderFailed_ = !drawn;
    window_.UseControlsContext();

    int width = 0, height = 0;
    glfwGetFramebufferSize(window_.glfw(), &width, &height);
    meter_.PanelStarts();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplGlfw_NewFrame();
    ImGui::NewFrame();
    const PanelRequests requests = DrawPanel(state_, items_, messages_, height);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    meter_.PanelEnds();
    glfwSwapBuffers(window_.glfw());

    if (requests.save) Save();
    if (requests.resetView) navigation_.Reset(state_.view);
    if (requests.select) {
      items_.Select(*requests.select);
      state_.selected = requests.select;
    }
    // The title goes by whole percents, like the slider.
    if (const int percent = state_.playback.progress(); percent != shownProgress_) {
      window_.SetTitle("mirq view - " + state_.effectName + " - " + std::to_string(percent) + "%");
      shownProgress_ = percent;
    }
  }

  CMirqInf* engine_;
  ViewWindow& window_;
  InputQueue& input_;
  MessageLog& messages_;
  const std::wstring path_;
  SceneItems items_;
  ViewNavigation navigation_;
  ViewerState state_;
  PointerDrag drag_;
  bool overwriteAsked_ = false;  // a Ctrl+S waits for the second
  FrameMeter meter_;
  bool renderFailed_ = false;
  int shownProgress_ = -1;
  float placedProgress_ = -1;
};

// The file's name without its folders, whichever separator a library path uses.
std::string FileName(const std::string& named) { return named.substr(named.find_last_of("/\\") + 1); }

// The effect loaded and shown on the window's viewport; empty, or why not.
std::string OpenEffect(CMirqInf* engine, ViewWindow& window, const ViewOptions& options, const CommonOptions& common) {
  window.PlaceViewport(kPanelWidth);
  const ViewportRect& rect = window.viewportRect();
  engine->SetPixel(static_cast<unsigned>(rect.width), static_cast<unsigned>(rect.height));
  const bool device = engine->Init(window.viewport(), nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK;
  window.UseControlsContext();
  if (!device) {
    const std::string said = common.messages->TakeJoined();
    return "no OpenGL device to render with" + (said.empty() ? "" : " (" + said + ")");
  }
  if (engine->LoadEffect(InputPath(options.effect).c_str()) != S_OK)
    return LoadFailure(options.effect, common.library, *common.messages);
  engine->SetRenderEffect(engine->GetEffectNums() - 1);
  return ShowChannelPictures(engine, options.channels, options.fit);
}

int ViewIn(ViewWindow& window, CMirqInf* engine, const ViewOptions& options, const CommonOptions& common) {
  if (const std::string error = OpenEffect(engine, window, options, common); !error.empty()) return Fail(error);
  // From here the window shows what the engine says, what it said while loading first.
  MessageLog messages;
  for (const std::string& text : common.messages->Take()) messages.Add(text);
  for (const std::string& picture : MissingPictures(engine->GetEffect(), options.effect, common.library))
    messages.Add("the picture " + picture + " is not in the library; its material shows without it");
  // The queue's callbacks go in first, so the controls pass every event on to them.
  InputQueue input(window.glfw());
  const Controls controls(window.glfw());
  if (!controls.ok()) return Fail("cannot draw the controls with OpenGL 3.3");
  window.Show();
  Viewer(engine, window, input, messages, InputPath(options.effect), FileName(options.effect), options.measure).Run();
  return 0;
}

}  // namespace

int RunViewer(const ViewOptions& options, const CommonOptions& common) {
  std::string error;
  const std::unique_ptr<ViewWindow> window = ViewWindow::Open("mirq view - " + FileName(options.effect), kWindowWidth, kWindowHeight, error);
  if (!window) return Fail(error);
  CMirqInf* engine = getMirq();
  const int status = ViewIn(*window, engine, options, common);
  // The engine's surfaces are on the window: they go first.
  engine->DeleteMirq();
  return status;
}

}  // namespace mirq_tool
