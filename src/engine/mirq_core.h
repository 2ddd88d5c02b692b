// CMirqCore: what the engine owns behind its handle — the open effects and the current one,
// the viewport size and the tables every effect shares.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "library/category_table.h"
#include "mirq/MirqTypes.h"

class CEffectCore;
class CEffectInf;

class CMirqCore {
 public:
  CMirqCore();
  ~CMirqCore();
  CMirqCore(const CMirqCore&) = delete;
  CMirqCore& operator=(const CMirqCore&) = delete;

  // The effect list. The current effect exists while 0 <= currentIndex < effect count.
  long NewProject();
  long SetRenderEffect(int index);
  CEffectCore* CurrentEffect() const;
  int EffectCount() const { return static_cast<int>(effects_.size()); }
  long DelEffect(CEffectInf* effect);
  long ShutdownEffect();
  int currentIndex() const { return currentIndex_; }
  // A new effect joined to this engine, appended to the list; the current index stays.
  CEffectCore& AppendEffect();

  const mirq::CategoryTable& categories() const { return categories_; }
  uint32_t width() const { return width_; }
  uint32_t height() const { return height_; }
  void* device() const { return device_; }

 private:
  void Renumber();

  std::vector<std::unique_ptr<CEffectCore>> effects_;
  int currentIndex_ = 0;
  void* device_ = nullptr;
  mirq::CategoryTable categories_;
  uint32_t width_ = 640;
  uint32_t height_ = 480;
};
