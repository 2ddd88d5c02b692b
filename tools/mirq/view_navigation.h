// Mouse navigation of the editor views 1..3 through the engine's view cameras, which start
// framed on the effect's objects. View 0 is the effect's own camera and does not move.
#pragma once

#include <mirq/MirqMath.h>

class CMirqInf;

namespace mirq_tool {

class ViewNavigation {
 public:
  // Frames the three view cameras on the current effect, so the widths kept here are the engine's.
  explicit ViewNavigation(CMirqInf* engine);

  // A drag of dx, dy pixels over a viewport of width x height: look around (view 1) or move
  // sideways (pan, any editor view).
  void Drag(int view, bool pan, double dx, double dy, int width, int height);
  // Wheel notches, positive away from the user: closer in.
  void Zoom(int view, double notches);
  // Back to where the view started: framed on the effect's objects as they are now.
  void Reset(int view);
  // How far views 2 and 3 were panned from where they start, and how wide they are.
  D3DXVECTOR2 Pan(int view) const { return pan_[view]; }
  float OrthoWidth(int view) const { return orthoWidth_[view]; }

 private:
  static bool Editor(int view) { return view >= 1 && view <= 3; }
  void Frame(int view);
  CMirqInf* engine_;
  // The orthographic width of views 2 and 3, which the engine does not report.
  float orthoWidth_[4] = {0, 0, 10, 10};
  D3DXVECTOR2 pan_[4] = {};
};

}  // namespace mirq_tool
