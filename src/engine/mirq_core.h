// CMirqCore: what the engine owns behind its handle.
#pragma once

#include <cstdint>

class CMirqCore {
 public:
  CMirqCore();
  ~CMirqCore();
  CMirqCore(const CMirqCore&) = delete;
  CMirqCore& operator=(const CMirqCore&) = delete;

  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }

 private:
  uint32_t width_ = 640;
  uint32_t height_ = 480;
};
