#include "support/x11_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace mirq::test {

struct X11Window::Server {
  pid_t xvfb = 0;
  Display* display = nullptr;
  int lock = -1;

  ~Server() {
    if (display) XCloseDisplay(display);
    if (xvfb > 0) {
      kill(xvfb, SIGTERM);
      waitpid(xvfb, nullptr, 0);
      unsetenv("DISPLAY");
    }
    if (lock >= 0) close(lock);  // releases the lock
  }

  bool Start() {
    if (std::getenv("DISPLAY")) return (display = XOpenDisplay(nullptr)) != nullptr;
    // Servers started at the same moment by test programs running side by side can pick the
    // same display; one window test at a time keeps each on its own server.
    lock = open("/tmp/mirq-test-xvfb.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (lock < 0 || flock(lock, LOCK_EX) != 0) return false;
    const char* program = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(program)) return false;
    // The server picks a free display itself and tells us which: test programs running side
    // by side never race for the same number.
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    const std::string fd = std::to_string(pipeFds[1]);
    const char* argv[] = {program, "-displayfd", fd.c_str(), "-screen", "0", "64x64x24", "-nolisten", "tcp", nullptr};
    bool spawned = posix_spawn(&xvfb, program, nullptr, nullptr, const_cast<char**>(argv), environ) == 0;
    close(pipeFds[1]);
    if (!spawned) {
      xvfb = 0;
      close(pipeFds[0]);
      return false;
    }
    std::string number;
    pollfd ready{pipeFds[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) > 0 && read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (number.empty()) return false;
    const std::string name = ":" + number;
    display = XOpenDisplay(name.c_str());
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
