#include "shared_engine.h"

#include <memory>
#include <mutex>

namespace mirq_obs {
namespace {

std::mutex engineMutex;
std::unique_ptr<SharedEngine> engine;

}  // namespace

SharedEngine& TheEngine() {
  std::lock_guard lock(engineMutex);
  if (!engine) engine = std::make_unique<SharedEngine>();
  return *engine;
}

void ReleaseTheEngine() {
  std::lock_guard lock(engineMutex);
  engine.reset();
}

}  // namespace mirq_obs
