#include "support/x11_window.h"

#include "support/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

namespace mirq::test {

std::unique_ptr<X11Window> X11Window::Open(int width, int height) {
  auto server = XServer::Start(XServer::Use::kExistingOrXvfb);
  if (!server) return nullptr;
  Display* x = server->display();
  const Window window = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, static_cast<unsigned>(width),
                                            static_cast<unsigned>(height), 0, 0, 0);
  XMapWindow(x, window);
  XSync(x, False);
  return std::unique_ptr<X11Window>(new X11Window(std::move(server), window));
}

X11Window::X11Window(std::unique_ptr<XServer> server, MirqWindow window)
    : server_(std::move(server)), window_(window) {}

X11Window::~X11Window() {
  XDestroyWindow(server_->display(), window_);
  XSync(server_->display(), False);
}

uint32_t X11Window::ShownPixel(int x, int y, uint32_t expected) const {
  // The GL driver presents through a connection of its own, which the server may serve after
  // ours on a busy machine: look again for a while before taking what is shown as final.
  uint32_t pixel = ReadPixel(x, y);
  for (int attempt = 0; attempt < 100 && pixel != expected; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pixel = ReadPixel(x, y);
  }
  return pixel;
}

uint32_t X11Window::ReadPixel(int x, int y) const {
  XSync(server_->display(), False);
  XImage* image = XGetImage(server_->display(), window_, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return 0xFFFFFFFF;
  const uint32_t pixel = static_cast<uint32_t>(XGetPixel(image, 0, 0)) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

}  // namespace mirq::test
