// A running `mirq view` on an Xvfb of its own, driven as a user drives it: pointer and keys
// through the X test extension, pictures read back from the server. Kept apart because Xlib's
// macros clash with GoogleTest.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace mirq::test {

class XServer;

struct Screenshot {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, top row first
  uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

class ViewerSession {
 public:
  // Null, with why, when no Xvfb can be started (skipped) or the window does not come up.
  static std::unique_ptr<ViewerSession> Start(const std::vector<std::string>& args, std::string& why,
                                              bool& skipped);
  ~ViewerSession();
  ViewerSession(const ViewerSession&) = delete;
  ViewerSession& operator=(const ViewerSession&) = delete;

  // What the viewport (the window the engine draws into) shows, and the whole window.
  Screenshot Viewport() const;
  Screenshot WholeWindow() const;
  std::string Title() const;
  // A left click at fractions of the viewport.
  void Click(double fx, double fy) const;
  // A left click at a pixel of the whole window, from its top left.
  void ClickWindow(int x, int y) const;
  // A left-button drag between fractions of the viewport, the modifier key held throughout
  // when one is named.
  void Drag(double fromX, double fromY, double toX, double toY, const char* held) const;
  // Wheel notches over a pixel of the whole window, positive up (away from the user).
  void WheelWindow(int x, int y, int notches) const;
  // A slow left-button drag between pixels of the whole window, for the controls' drag and drop.
  void DragWindow(int fromX, int fromY, int toX, int toY) const;
  // A left-button drag from a pixel of the whole window to fractions of the viewport, slow
  // enough for the controls to see it begin.
  void DragInto(int fromX, int fromY, double toX, double toY) const;
  // A press and release of a key named as X names key symbols ("Right", "Escape", "2"), with
  // the modifier key held (as "Control_L") when one is named.
  void Key(const char* name, const char* held = nullptr, const char* alsoHeld = nullptr) const;

  // Types text as keys, a newline as Return, holding Shift where a character needs it.
  void Type(const std::string& text) const;
  // Asks the window to close as a window manager does.
  void Close() const;
  // True once the program has ended within about ten seconds.
  bool Exits();

  // The viewport once it satisfies condition, or after about ten seconds of looking; drawing
  // runs in the viewer's own time.
  Screenshot WaitFor(const std::function<bool(const Screenshot&)>& condition) const;
  bool WaitForTitle(const std::string& ending) const;

 private:
  ViewerSession(std::unique_ptr<XServer> server, int pid);
  bool FindWindows();
  Screenshot Shot(unsigned long window) const;
  std::unique_ptr<XServer> server_;
  int pid_;
  unsigned long window_ = 0, viewport_ = 0;
};

}  // namespace mirq::test
