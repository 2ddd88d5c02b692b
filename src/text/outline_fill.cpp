#include "text/outline_fill.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <deque>
#include <utility>

// The tessellator needs no GL context; this file uses nothing else of GL.
#include <GL/glu.h>

namespace mirq::text {
namespace {

// What one tessellator pass collects. Points handed to it must stay put until it ends.
struct Pass {
  std::deque<std::array<GLdouble, 3>> points;
  std::vector<Contour> loops;
  std::vector<Point2> triangles;
  Contour current;
  bool boundaryOnly = false;
  bool failed = false;

  GLdouble* Store(const Point2& p) { return points.emplace_back(std::array<GLdouble, 3>{p.x, p.y, 0}).data(); }
};

Pass& Of(void* data) { return *static_cast<Pass*>(data); }

double Cross(const Point2& a, const Point2& b, const Point2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// A point on the straight line between its neighbours adds nothing to the outline, but the
// fill would have to cover it with a triangle of no area.
bool IsStraightThrough(const Point2& before, const Point2& p, const Point2& after) {
  const double dx = after.x - before.x, dy = after.y - before.y;
  const double along = (p.x - before.x) * dx + (p.y - before.y) * dy;
  return std::abs(Cross(before, p, after)) <= 1e-12 * (dx * dx + dy * dy) && along > 0 && along < dx * dx + dy * dy;
}

// The loop without repeated points and without points in the middle of straight lines.
Contour Simplified(const Contour& c) {
  Contour loop;
  for (const Point2& p : c)
    if (loop.empty() || !(loop.back() == p)) loop.push_back(p);
  while (loop.size() > 1 && loop.back() == loop.front()) loop.pop_back();
  for (bool changed = true; changed && loop.size() >= 3;) {
    changed = false;
    for (std::size_t i = 0; i < loop.size() && loop.size() >= 3; ++i) {
      const std::size_t n = loop.size();
      if (IsStraightThrough(loop[(i + n - 1) % n], loop[i], loop[(i + 1) % n])) {
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
  return loop;
}

void Begin(GLenum, void* data) { Of(data).current.clear(); }

void Vertex(void* vertex, void* data) {
  const GLdouble* p = static_cast<const GLdouble*>(vertex);
  Of(data).current.push_back({p[0], p[1]});
}


void End(void* data) {
  Pass& pass = Of(data);
  Contour& c = pass.current;
  if (pass.boundaryOnly) {
    Contour loop = Simplified(c);
    if (loop.size() >= 3) pass.loops.push_back(std::move(loop));
    return;
  }
  // The edge-flag callback makes every primitive a plain triangle list.
  for (std::size_t i = 0; i + 2 < c.size(); i += 3) {
    const bool clockwise = Cross(c[i], c[i + 1], c[i + 2]) < 0;
    pass.triangles.insert(pass.triangles.end(), {c[i], clockwise ? c[i + 2] : c[i + 1], clockwise ? c[i + 1] : c[i + 2]});
  }
}

// Crossing strokes meet in new points.
void Combine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* data) {
  *out = Of(data).Store({coords[0], coords[1]});
}

void Error(GLenum, void* data) { Of(data).failed = true; }

void EdgeFlag(GLboolean, void*) {}

template <typename F>
_GLUfuncptr Callback(F* f) {
  return reinterpret_cast<_GLUfuncptr>(f);
}

bool Run(Pass& pass, const std::vector<Contour>& contours, GLdouble winding) {
  GLUtesselator* tess = gluNewTess();
  if (!tess) return false;
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, Callback(Begin));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, Callback(Vertex));
  gluTessCallback(tess, GLU_TESS_END_DATA, Callback(End));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, Callback(Combine));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, Callback(Error));
  if (!pass.boundaryOnly) gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, Callback(EdgeFlag));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, winding);
  gluTessProperty(tess, GLU_TESS_BOUNDARY_ONLY, pass.boundaryOnly ? GL_TRUE : GL_FALSE);
  gluTessNormal(tess, 0, 0, 1);
  gluTessBeginPolygon(tess, &pass);
  for (const Contour& contour : contours) {
    gluTessBeginContour(tess);
    for (const Point2& p : contour) {
      GLdouble* stored = pass.Store(p);
      gluTessVertex(tess, stored, stored);
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
  return !pass.failed;
}

}  // namespace

FilledShape FillContours(const std::vector<Contour>& contours) {
  // First the boundary of the union, then triangles of that boundary alone, so that the caps
  // share every edge with the side walls built on it.
  Pass outline;
  outline.boundaryOnly = true;
  if (!Run(outline, contours, GLU_TESS_WINDING_NONZERO)) return {};
  Pass fill;
  if (!Run(fill, outline.loops, GLU_TESS_WINDING_ODD)) return {};
  return {std::move(outline.loops), std::move(fill.triangles)};
}

}  // namespace mirq::text
