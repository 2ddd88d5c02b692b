// An animated GIF written frame by frame: each frame is quantised to its own palette and
// written as it comes, so memory holds about one frame whatever the frame count.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "image_output.h"

typedef struct GifFileType GifFileType;

namespace mirq_tool {

class GifStream {
 public:
  // Frames loop forever, delay hundredths of a second apart.
  GifStream(OutputFile& file, int delay);
  ~GifStream();
  GifStream(const GifStream&) = delete;
  GifStream& operator=(const GifStream&) = delete;

  // Every frame the size of the first. False when encoding or writing failed.
  bool Add(const Picture& frame);
  // Writes the trailer; false when that failed.
  bool Close();

 private:
  bool Start(int width, int height);

  OutputFile& file_;
  int delay_;
  GifFileType* gif_ = nullptr;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
  std::vector<unsigned char> red_, green_, blue_, indices_;  // reused from frame to frame
};

}  // namespace mirq_tool
