// An X11 window for the window-path test, on the X server in DISPLAY or on an Xvfb started
// for the test and stopped with it (XServer). Kept apart because Xlib's macros clash with
// GoogleTest.
#pragma once

#include <cstdint>
#include <memory>

#include "mirq/MirqTypes.h"

namespace mirq::test {

class XServer;

class X11Window {
 public:
  // Null when no X server can be had.
  static std::unique_ptr<X11Window> Open(int width, int height);
  ~X11Window();
  X11Window(const X11Window&) = delete;
  X11Window& operator=(const X11Window&) = delete;

  MirqWindow id() const { return window_; }
  // The colour the window shows at (x, y), 0xRRGGBB, once it is the expected one or after
  // about two seconds of looking.
  uint32_t ShownPixel(int x, int y, uint32_t expected) const;

 private:
  uint32_t ReadPixel(int x, int y) const;
  X11Window(std::unique_ptr<XServer> server, MirqWindow window);
  std::unique_ptr<XServer> server_;
  MirqWindow window_;
};

}  // namespace mirq::test
