#include "engine_thread.h"

#include <mirq/mirq.h>

namespace mirq_obs {

EngineThread::EngineThread() : thread_([this] { Run(); }) {}

EngineThread::~EngineThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void EngineThread::Call(const std::function<void(CMirqInf&, bool)>& work) {
  std::lock_guard caller(callers_);
  std::unique_lock lock(mutex_);
  work_ = &work;
  wake_.notify_one();
  done_.wait(lock, [this] { return work_ == nullptr; });
}

void EngineThread::Run() {
  CMirqInf& engine = *getMirq();
  const bool ready = engine.Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) == S_OK;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return work_ != nullptr || stopping_; });
    if (work_ == nullptr) break;
    (*work_)(engine, ready);
    work_ = nullptr;
    done_.notify_one();
  }
  engine.DeleteMirq();
}

}  // namespace mirq_obs
