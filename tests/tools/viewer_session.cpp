#include "viewer_session.h"

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/x_server.h"

extern char** environ;

namespace mirq::test {
namespace {

constexpr auto kPatience = std::chrono::seconds(10);
constexpr auto kLook = std::chrono::milliseconds(50);

std::string NameOf(Display* display, Window window) {
  char* name = nullptr;
  if (!XFetchName(display, window, &name) || !name) return {};
  std::string text = name;
  XFree(name);
  return text;
}

bool Viewable(Display* display, Window window) {
  XWindowAttributes attributes{};
  return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::vector<Window> Children(Display* display, Window window) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  std::vector<Window> list;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return list;
  list.assign(children, children + count);
  if (children) XFree(children);
  return list;
}

}  // namespace

std::unique_ptr<ViewerSession> ViewerSession::Start(const std::vector<std::string>& args, std::string& why,
                                                    bool& skipped) {
  auto server = XServer::Start(XServer::Use::kXvfb, "1280x800x24");
  skipped = !server;
  if (!server) {
    why = "no Xvfb to run the viewer on";
    return nullptr;
  }
  std::vector<char*> argv{const_cast<char*>(MIRQ_TOOL)};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, MIRQ_TOOL, nullptr, nullptr, argv.data(), environ) != 0) {
    why = "cannot start the tool";
    return nullptr;
  }
  std::unique_ptr<ViewerSession> session(new ViewerSession(std::move(server), pid));
  // Loading an effect and compiling its programs takes a while on a busy machine.
  const auto deadline = std::chrono::steady_clock::now() + 3 * kPatience;
  while (!session->FindWindows()) {
    if (std::chrono::steady_clock::now() > deadline || waitpid(pid, nullptr, WNOHANG) == pid) {
      session->pid_ = 0;
      why = "the viewer's window did not come up";
      return nullptr;
    }
    std::this_thread::sleep_for(kLook);
  }
  return session;
}

ViewerSession::ViewerSession(std::unique_ptr<XServer> server, int pid) : server_(std::move(server)), pid_(pid) {}

ViewerSession::~ViewerSession() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

bool ViewerSession::FindWindows() {
  Display* display = server_->display();
  for (Window top : Children(display, DefaultRootWindow(display))) {
    if (NameOf(display, top).rfind("mirq ", 0) != 0 || !Viewable(display, top)) continue;
    for (Window child : Children(display, top)) {
      if (!Viewable(display, child)) continue;
      window_ = top;
      viewport_ = child;
      return true;
    }
  }
  return false;
}

Screenshot ViewerSession::Viewport() const { return Shot(viewport_); }

Screenshot ViewerSession::WholeWindow() const { return Shot(window_); }

Screenshot ViewerSession::Shot(unsigned long window) const {
  Display* display = server_->display();
  XWindowAttributes attributes{};
  Screenshot shot;
  if (!XGetWindowAttributes(display, window, &attributes)) return shot;
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return shot;
  shot.width = attributes.width, shot.height = attributes.height;
  shot.rgb.resize(static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height));
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      shot.rgb[static_cast<size_t>(y * shot.width + x)] = static_cast<uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFF;
  XDestroyImage(image);
  return shot;
}

std::string ViewerSession::Title() const { return NameOf(server_->display(), window_); }

void ViewerSession::Click(double fx, double fy) const {
  Display* display = server_->display();
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, viewport_, &attributes);
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, viewport_, DefaultRootWindow(display), static_cast<int>(fx * attributes.width),
                        static_cast<int>(fy * attributes.height), &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::ClickWindow(int x, int y) const {
  Display* display = server_->display();
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  XSync(display, False);
  // The controls see where the pointer is a frame before they see the button.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::Drag(double fromX, double fromY, double toX, double toY, const char* held) const {
  Display* display = server_->display();
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, viewport_, &attributes);
  const auto moveTo = [&](double fx, double fy) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, viewport_, DefaultRootWindow(display), static_cast<int>(fx * attributes.width),
                          static_cast<int>(fy * attributes.height), &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
  };
  const KeyCode modifier = held ? XKeysymToKeycode(display, XStringToKeysym(held)) : 0;
  XSetInputFocus(display, window_, RevertToParent, CurrentTime);
  moveTo(fromX, fromY);
  if (modifier) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  constexpr int kSteps = 8;
  for (int step = 1; step <= kSteps; ++step)
    moveTo(fromX + (toX - fromX) * step / kSteps, fromY + (toY - fromY) * step / kSteps);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  if (modifier) XTestFakeKeyEvent(display, modifier, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::WheelWindow(int x, int y, int notches) const {
  Display* display = server_->display();
  int rootX = 0, rootY = 0;
  Window child = 0;
  XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  const unsigned button = notches > 0 ? 4 : 5;  // X's wheel up and down
  for (int i = 0; i < std::abs(notches); ++i) {
    XTestFakeButtonEvent(display, button, True, CurrentTime);
    XTestFakeButtonEvent(display, button, False, CurrentTime);
  }
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

void ViewerSession::DragWindow(int fromX, int fromY, int toX, int toY) const {
  Display* display = server_->display();
  const auto moveTo = [&](int x, int y) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window_, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XSync(display, False);
    // The controls take one step of the pointer a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  };
  moveTo(fromX, fromY);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  constexpr int kSteps = 10;
  for (int step = 1; step <= kSteps; ++step)
    moveTo(fromX + (toX - fromX) * step / kSteps, fromY + (toY - fromY) * step / kSteps);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::DragInto(int fromX, int fromY, double toX, double toY) const {
  Display* display = server_->display();
  int rootX = 0, rootY = 0, endX = 0, endY = 0;
  Window child = 0;
  XTranslateCoordinates(display, window_, DefaultRootWindow(display), fromX, fromY, &rootX, &rootY, &child);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, viewport_, &attributes);
  XTranslateCoordinates(display, viewport_, DefaultRootWindow(display), static_cast<int>(toX * attributes.width),
                        static_cast<int>(toY * attributes.height), &endX, &endY, &child);
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(100)); };
  XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
  XSync(display, False);
  pause();
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XSync(display, False);
  pause();
  constexpr int kSteps = 10;
  for (int step = 1; step <= kSteps; ++step) {
    XTestFakeMotionEvent(display, -1, rootX + (endX - rootX) * step / kSteps, rootY + (endY - rootY) * step / kSteps,
                         CurrentTime);
    XSync(display, False);
    pause();
  }
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::Key(const char* name, const char* held, const char* alsoHeld) const {
  Display* display = server_->display();
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
  const KeyCode modifier = held ? XKeysymToKeycode(display, XStringToKeysym(held)) : 0;
  const KeyCode second = alsoHeld ? XKeysymToKeycode(display, XStringToKeysym(alsoHeld)) : 0;
  XSetInputFocus(display, window_, RevertToParent, CurrentTime);
  if (modifier) XTestFakeKeyEvent(display, modifier, True, CurrentTime);
  if (second) XTestFakeKeyEvent(display, second, True, CurrentTime);
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  if (second) XTestFakeKeyEvent(display, second, False, CurrentTime);
  if (modifier) XTestFakeKeyEvent(display, modifier, False, CurrentTime);
  XSync(display, False);
}

void ViewerSession::Type(const std::string& text) const {
  Display* display = server_->display();
  XSetInputFocus(display, window_, RevertToParent, CurrentTime);
  const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
  for (char c : text) {
    // Printable Latin-1 characters are their own key symbols.
    const KeySym symbol = c == '\n' ? XK_Return : static_cast<KeySym>(static_cast<unsigned char>(c));
    const KeyCode code = XKeysymToKeycode(display, symbol);
    const bool shifted = XkbKeycodeToKeysym(display, code, 0, 0) != symbol;
    if (shifted) XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shifted) XTestFakeKeyEvent(display, shift, False, CurrentTime);
    XSync(display, False);
    // The program reads its events between frames; a burst of them must not outrun it.
    std::this_thread::sleep_for(std::chrono::milliseconds(c == '\n' ? 500 : 5));
  }
}

void ViewerSession::Close() const {
  Display* display = server_->display();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window_;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window_, False, NoEventMask, &event);
  XSync(display, False);
}

bool ViewerSession::Exits() {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = 0;
      return true;
    }
    std::this_thread::sleep_for(kLook);
  }
  return false;
}

Screenshot ViewerSession::WaitFor(const std::function<bool(const Screenshot&)>& condition) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  Screenshot shot = Viewport();
  while (!condition(shot) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(kLook);
    shot = Viewport();
  }
  return shot;
}

bool ViewerSession::WaitForTitle(const std::string& ending) const {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    const std::string title = Title();
    if (title.size() >= ending.size() && title.compare(title.size() - ending.size(), ending.size(), ending) == 0)
      return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kLook);
  }
}

}  // namespace mirq::test
