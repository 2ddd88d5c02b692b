// The drawn handles over the engine's viewport: a child window of it shaped to the handles'
// lines, so it shows only them, whatever the engine presents below, and takes no input.
#pragma once

#include <mirq/MirqTypes.h>

#include <vector>

#include "edit/handle_geometry.h"

namespace mirq_tool {

class HandleOverlay {
 public:
  explicit HandleOverlay(MirqWindow viewport);
  ~HandleOverlay();
  HandleOverlay(const HandleOverlay&) = delete;
  HandleOverlay& operator=(const HandleOverlay&) = delete;

  // Shows the strokes over a viewport width x height pixels; none hides the overlay.
  void Show(const std::vector<Stroke>& strokes, int width, int height);

 private:
  unsigned long window_ = 0;
  int depth_ = 24;
  std::vector<Stroke> shown_;
  int width_ = 0, height_ = 0;
  bool mapped_ = false;
};

}  // namespace mirq_tool
