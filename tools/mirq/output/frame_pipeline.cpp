#include "output/frame_pipeline.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace mirq_tool {
namespace {

constexpr int kMostRingFrames = 8;
// Frames in flight beyond three stay within this: at 1080p the whole ring, at 4K three frames,
// as each frame in flight also holds its encoder's copies.
constexpr size_t kRingBytes = size_t{128} << 20;

// Frame k lives in buffer k % ring from its render until it is written.
class Pipeline {
 public:
  Pipeline(const PipelineShape& shape, FrameWriter& writer, const FrameWritten& written)
      : shape_(shape),
        writer_(writer),
        written_(written),
        slots_(static_cast<size_t>(RingFrames(shape))),
        rendered_(shape.first),
        nextEncode_(shape.first) {
    for (Slot& slot : slots_) {
      slot.frame.width = shape.width, slot.frame.height = shape.height;
      slot.frame.rgba.resize(static_cast<size_t>(shape.width) * static_cast<size_t>(shape.height) * 4);
    }
  }

  std::string Run(const FrameSource& render) {
    std::vector<std::thread> threads;
    for (int i = 0; i < EncoderThreads(shape_); ++i) threads.emplace_back([this] { Encode(); });
    threads.emplace_back([this] { Write(); });
    Render(render);
    for (std::thread& thread : threads) thread.join();
    return stopAt_ == INT_MAX ? writer_.Finish() : failure_;
  }

 private:
  enum class State { kFree, kRendered, kEncoding, kEncoded };
  struct Slot {
    Picture frame;
    Encoded encoded;
    State state = State::kFree;
  };

  Slot& SlotOf(int k) { return slots_[static_cast<size_t>(k) % slots_.size()]; }

  // Under the lock. Frames after the earliest failed one are dropped; the ones before it go on
  // to their file, so the output is what one thread would have left.
  void Fail(int k, std::string error) {
    if (k < stopAt_) stopAt_ = k, failure_ = std::move(error);
    changed_.notify_all();
  }

  void Render(const FrameSource& render) {
    for (int k = shape_.first; k < shape_.first + shape_.frames; ++k) {
      Slot& slot = SlotOf(k);
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return k >= stopAt_ || slot.state == State::kFree; });
        if (k >= stopAt_) break;
      }
      // A free buffer is nobody else's.
      std::string error = render(k, slot.frame);
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!error.empty()) {
        Fail(k, std::move(error));
        break;
      }
      slot.state = State::kRendered;
      rendered_ = k + 1;
      changed_.notify_all();
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    renderEnded_ = true;
    changed_.notify_all();
  }

  void Encode() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return nextEncode_ >= stopAt_ || nextEncode_ < rendered_ || renderEnded_; });
      if (nextEncode_ >= stopAt_ || nextEncode_ >= rendered_) return;
      const int k = nextEncode_++;
      Slot& slot = SlotOf(k);
      slot.state = State::kEncoding;
      lock.unlock();
      std::string error = writer_.Encode(k, slot.frame, slot.encoded);
      lock.lock();
      if (!error.empty()) Fail(k, std::move(error));
      slot.state = State::kEncoded;
      changed_.notify_all();
    }
  }

  void Write() {
    for (int k = shape_.first; k < shape_.first + shape_.frames; ++k) {
      Slot& slot = SlotOf(k);
      {
        std::unique_lock<std::mutex> lock(mutex_);
        // Buffer k % ring holds frame k until it is written, so an encoded buffer is frame k's;
        // every frame before the earliest failure is rendered and encoded in the end.
        changed_.wait(lock, [&] { return k >= stopAt_ || slot.state == State::kEncoded; });
        if (k >= stopAt_) return;
      }
      std::string error = writer_.Write(k, slot.frame, slot.encoded);
      if (error.empty() && written_) written_(k);
      const std::lock_guard<std::mutex> lock(mutex_);
      if (!error.empty()) return Fail(k, std::move(error));
      slot.state = State::kFree;
      changed_.notify_all();
    }
  }

  const PipelineShape& shape_;
  FrameWriter& writer_;
  const FrameWritten& written_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int rendered_, nextEncode_;  // frames before these numbers are rendered, or taken to encode
  bool renderEnded_ = false;
  int stopAt_ = INT_MAX;  // the earliest failed frame
  std::string failure_;
};

}  // namespace

int RingFrames(const PipelineShape& shape) {
  const size_t frameBytes = std::max<size_t>(1, static_cast<size_t>(shape.width) * static_cast<size_t>(shape.height) * 4);
  const int fit = static_cast<int>(std::min<size_t>(kMostRingFrames, std::max<size_t>(3, kRingBytes / frameBytes)));
  return std::max(1, std::min({shape.frames, std::max(1, shape.encoders) + 2, fit}));
}

int EncoderThreads(const PipelineShape& shape) { return std::max(1, std::min(shape.encoders, RingFrames(shape))); }

std::string RunFramePipeline(const PipelineShape& shape, const FrameSource& render, FrameWriter& writer,
                             const FrameWritten& written) {
  return Pipeline(shape, writer, written).Run(render);
}

}  // namespace mirq_tool
