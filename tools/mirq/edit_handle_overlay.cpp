#include "edit_handle_overlay.h"

#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3.h>
#include <GLFW/glfw3native.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <cmath>

namespace mirq_tool {
namespace {

constexpr int kLineWidth = 3, kBoxSize = 10;
constexpr unsigned long kAxisColours[] = {0xE04040, 0x40C040, 0x4080FF};  // x red, y green, z blue

bool Same(const std::vector<Stroke>& a, const std::vector<Stroke>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Stroke& s, const Stroke& t) {
    return s.from == t.from && s.to == t.to && s.axis == t.axis && s.box == t.box;
  });
}

short Pixel(float v) { return static_cast<short>(std::clamp(std::lround(v), -30000L, 30000L)); }

// The strokes onto a drawable with gc, each in colour(axis).
template <typename Colour>
void Draw(Display* display, Drawable target, GC gc, const std::vector<Stroke>& strokes, Colour colour) {
  XSetLineAttributes(display, gc, kLineWidth, LineSolid, CapRound, JoinRound);
  for (const Stroke& s : strokes) {
    XSetForeground(display, gc, colour(s.axis));
    XDrawLine(display, target, gc, Pixel(s.from.x), Pixel(s.from.y), Pixel(s.to.x), Pixel(s.to.y));
    if (s.box)
      XFillRectangle(display, target, gc, Pixel(s.to.x) - kBoxSize / 2, Pixel(s.to.y) - kBoxSize / 2, kBoxSize,
                     kBoxSize);
  }
}

}  // namespace

HandleOverlay::HandleOverlay(MirqWindow viewport) {
  Display* display = glfwGetX11Display();
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, viewport, &attributes);
  depth_ = attributes.depth;
  window_ = XCreateSimpleWindow(display, viewport, 0, 0, 1, 1, 0, 0, 0);
  // Clicks go through to the viewport, and from it to the editor's window.
  XShapeCombineRectangles(display, window_, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
}

HandleOverlay::~HandleOverlay() { XDestroyWindow(glfwGetX11Display(), window_); }

void HandleOverlay::Show(const std::vector<Stroke>& strokes, int width, int height) {
  if (Same(strokes, shown_) && width == width_ && height == height_) return;
  shown_ = strokes, width_ = width, height_ = height;
  Display* display = glfwGetX11Display();
  if (strokes.empty() || width <= 0 || height <= 0) {
    if (mapped_) XUnmapWindow(display, window_);
    mapped_ = false;
    XFlush(display);
    return;
  }
  const auto w = static_cast<unsigned>(width), h = static_cast<unsigned>(height);
  XMoveResizeWindow(display, window_, 0, 0, w, h);

  // The shape: the strokes' pixels.
  const Pixmap mask = XCreatePixmap(display, window_, w, h, 1);
  GC maskGc = XCreateGC(display, mask, 0, nullptr);
  XSetForeground(display, maskGc, 0);
  XFillRectangle(display, mask, maskGc, 0, 0, w, h);
  Draw(display, mask, maskGc, strokes, [](int) { return 1ul; });
  XShapeCombineMask(display, window_, ShapeBounding, 0, 0, mask, ShapeSet);
  XFreeGC(display, maskGc);
  XFreePixmap(display, mask);

  // The colours, as the window's background, which the server repaints by itself.
  const Pixmap picture = XCreatePixmap(display, window_, w, h, static_cast<unsigned>(depth_));
  GC gc = XCreateGC(display, picture, 0, nullptr);
  const unsigned long opaque = depth_ == 32 ? 0xFF000000ul : 0;
  Draw(display, picture, gc, strokes, [opaque](int axis) { return opaque | kAxisColours[axis % 3]; });
  XSetWindowBackgroundPixmap(display, window_, picture);
  XFreeGC(display, gc);
  XFreePixmap(display, picture);
  XClearWindow(display, window_);
  if (!mapped_) XMapRaised(display, window_);
  mapped_ = true;
  XFlush(display);
}

}  // namespace mirq_tool
