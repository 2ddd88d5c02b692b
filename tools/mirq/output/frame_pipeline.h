// Frames from render to file in three stages at once: the calling thread renders into a small
// ring of frame buffers, encoder threads compress frames in parallel, and one writer thread
// writes them strictly in order. Memory holds the ring, whatever the frame count.
#pragma once

#include <functional>
#include <string>

#include "output/frame_writer.h"

namespace mirq_tool {

struct PipelineShape {
  int frames = 1;
  int width = 0, height = 0;
  int encoders = 1;  // threads for FrameWriter::Encode, at least one; no more than the ring
  int first = 0;     // the number of the first frame: frames are first .. first + frames - 1
};

// Fills frame k (already width x height) on the calling thread. Empty, or why not.
using FrameSource = std::function<std::string(int k, Picture& frame)>;
// Told on the writer thread after frame k is written.
using FrameWritten = std::function<void(int k)>;

// Frame buffers in the ring: one for each encoder, one rendering and one being written, up to
// a few, since the renderer is slower than a few encoders together, and at large sizes no more
// than 128 MB of frames (but at least three).
int RingFrames(const PipelineShape& shape);
// The encoder threads that run: no more than there are buffers.
int EncoderThreads(const PipelineShape& shape);

// Renders, encodes and writes every frame, then finishes the writer. Empty when the output is
// complete; else the failure of the earliest frame that failed in any stage, once the frames
// before it are written and the ones after it dropped (the writer is not finished then).
std::string RunFramePipeline(const PipelineShape& shape, const FrameSource& render, FrameWriter& writer,
                             const FrameWritten& written);

}  // namespace mirq_tool
