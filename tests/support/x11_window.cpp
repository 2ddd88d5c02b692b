#include "support/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace mirq::test {

struct X11Window::Server {
  pid_t xvfb = 0;
  Display* display = nullptr;

  ~Server() {
    if (display) XCloseDisplay(display);
    if (xvfb > 0) {
      kill(xvfb, SIGTERM);
      waitpid(xvfb, nullptr, 0);
      unsetenv("DISPLAY");
    }
  }

  bool Start() {
    if (std::getenv("DISPLAY")) return (display = XOpenDisplay(nullptr)) != nullptr;
    const char* program = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(program)) return false;
    int number = 90;
    auto taken = [](int n) {
      return std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock") ||
             std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n));
    };
    while (number < 200 && taken(number)) ++number;
    const std::string name = ":" + std::to_string(number);
    const char* argv[] = {program, name.c_str(), "-screen", "0", "64x64x24", "-nolisten", "tcp", nullptr};
    if (posix_spawn(&xvfb, program, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
      xvfb = 0;
      return false;
    }
    // Waiting for the server to take connections; nothing is measured.
    for (int attempt = 0; attempt < 100 && !display; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      display = XOpenDisplay(name.c_str());
    }
    if (display) setenv("DISPLAY", name.c_str(), 1);
    return display != nullptr;
  }
};

std::unique_ptr<X11Window> X11Window::Open(int width, int height) {
  auto server = std::make_unique<Server>();
  if (!server->Start()) return nullptr;
  Display* x = server->display;
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, 0, 0);
  XMapWindow(x, window);
  XSync(x, False);
  return std::unique_ptr<X11Window>(new X11Window(std::move(server), window));
}

X11Window::X11Window(std::unique_ptr<Server> server, MirqWindow window)
    : server_(std::move(server)), window_(window) {}

X11Window::~X11Window() {
  XDestroyWindow(server_->display, window_);
  XSync(server_->display, False);
}

uint32_t X11Window::ShownPixel(int x, int y) const {
  XSync(server_->display, False);
  XImage* image = XGetImage(server_->display, window_, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFF;
  const uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

}  // namespace mirq::test
