// The engine's own thread. The engine makes its EGL context current on the thread that calls
// it and leaves it there; OBS's graphics thread holds OBS's context. Every engine call of the
// module runs here instead, so OBS's context and GL state are never touched, whatever window
// system (EGL or GLX) OBS runs on.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class CMirqInf;

namespace mirq_obs {

class EngineThread {
 public:
  EngineThread();
  ~EngineThread();  // releases the engine on its thread, then joins it
  EngineThread(const EngineThread&) = delete;
  EngineThread& operator=(const EngineThread&) = delete;

  // Runs work on the engine's thread and returns when it is done. The engine is initialised
  // offscreen before the first work; ready is false when it has no GL device.
  void Call(const std::function<void(CMirqInf& engine, bool ready)>& work);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, done_;
  const std::function<void(CMirqInf&, bool)>* work_ = nullptr;
  bool stopping_ = false;
  std::mutex callers_;  // one call at a time: OBS renders and builds properties on different threads
  std::thread thread_;
};

}  // namespace mirq_obs
