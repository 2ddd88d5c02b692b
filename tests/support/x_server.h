// An X server for tests: the one in DISPLAY, or an Xvfb started for the test and stopped with
// it. DISPLAY names the server while it runs, so the engine and programs the test starts use
// it. Kept apart because Xlib's macros clash with GoogleTest.
#pragma once

#include <memory>
#include <string>

struct _XDisplay;

namespace mirq::test {

class XServer {
 public:
  enum class Use { kExistingOrXvfb, kXvfb };
  // Null when no server can be had. screen is Xvfb's "WIDTHxHEIGHTxDEPTH".
  static std::unique_ptr<XServer> Start(Use use, const std::string& screen = "64x64x24");
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  _XDisplay* display() const { return display_; }

 private:
  XServer() = default;
  bool StartXvfb(const std::string& screen);
  int xvfb_ = 0;
  _XDisplay* display_ = nullptr;
  int lock_ = -1;
  std::string previousDisplay_;
  bool hadDisplay_ = false;
};

}  // namespace mirq::test
