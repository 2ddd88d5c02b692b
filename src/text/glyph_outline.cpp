#include "text/glyph_outline.h"

#include <algorithm>
#include <cmath>

namespace mirq::text {
namespace {

// Enough for the finest quality on the largest curve of any real glyph.
constexpr int kMaxSegments = 128;

struct Flattener {
  double scale;
  double deviation;
  std::vector<Contour> contours;
  Point2 pen;

  Point2 At(const FT_Vector* v) const { return {static_cast<double>(v->x) * scale, static_cast<double>(v->y) * scale}; }

  void Add(Point2 p) {
    Contour& c = contours.back();
    if (c.empty() || !(c.back() == p)) c.push_back(p);
    pen = p;
  }

  // A curve whose second derivative never exceeds bend leaves a chord of parameter length h
  // at most bend * h * h / 8 away from it.
  int Segments(double bend) const {
    const double n = std::ceil(std::sqrt(bend / (8.0 * deviation)));
    // A file may ask for a deviation so small that n overflows an int: clamp before the cast.
    if (!(n < kMaxSegments)) return kMaxSegments;
    return std::max(static_cast<int>(n), 1);
  }

  void Conic(Point2 c, Point2 to) {
    const Point2 p0 = pen;
    const double bend = 2.0 * std::hypot(p0.x - 2 * c.x + to.x, p0.y - 2 * c.y + to.y);
    const int n = Segments(bend);
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, s = 1 - t;
      Add({s * s * p0.x + 2 * s * t * c.x + t * t * to.x, s * s * p0.y + 2 * s * t * c.y + t * t * to.y});
    }
  }

  void Cubic(Point2 c1, Point2 c2, Point2 to) {
    const Point2 p0 = pen;
    const double a = std::hypot(p0.x - 2 * c1.x + c2.x, p0.y - 2 * c1.y + c2.y);
    const double b = std::hypot(c1.x - 2 * c2.x + to.x, c1.y - 2 * c2.y + to.y);
    const int n = Segments(6.0 * std::max(a, b));
    for (int i = 1; i <= n; ++i) {
      const double t = static_cast<double>(i) / n, s = 1 - t;
      const double k0 = s * s * s, k1 = 3 * s * s * t, k2 = 3 * s * t * t, k3 = t * t * t;
      Add({k0 * p0.x + k1 * c1.x + k2 * c2.x + k3 * to.x, k0 * p0.y + k1 * c1.y + k2 * c2.y + k3 * to.y});
    }
  }
};

Flattener& Of(void* user) { return *static_cast<Flattener*>(user); }

int MoveTo(const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  f.contours.emplace_back();
  f.Add(f.At(to));
  return 0;
}

int LineTo(const FT_Vector* to, void* user) {
  Of(user).Add(Of(user).At(to));
  return 0;
}

int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  f.Conic(f.At(control), f.At(to));
  return 0;
}

int CubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  Flattener& f = Of(user);
  f.Cubic(f.At(c1), f.At(c2), f.At(to));
  return 0;
}

}  // namespace

std::vector<Contour> FlattenOutline(FT_Outline& outline, double scale, double deviation) {
  Flattener flattener{scale, deviation, {}, {}};
  FT_Outline_Funcs funcs{};
  funcs.move_to = MoveTo;
  funcs.line_to = LineTo;
  funcs.conic_to = ConicTo;
  funcs.cubic_to = CubicTo;
  if (FT_Outline_Decompose(&outline, &funcs, &flattener) != 0) return {};
  std::vector<Contour> kept;
  for (Contour& c : flattener.contours) {
    // The outline closes each contour on its first point; the polygon closes by itself.
    while (c.size() > 1 && c.back() == c.front()) c.pop_back();
    if (c.size() >= 3) kept.push_back(std::move(c));
  }
  return kept;
}

}  // namespace mirq::text
