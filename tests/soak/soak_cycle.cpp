#include "soak/soak_cycle.h"

#include <malloc.h>

#include <fstream>
#include <vector>

#include "gfx/live_objects.h"
#include "mirq/mirq.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace mirq::test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kWidth = 96;
constexpr unsigned kHeight = 64;

std::string DrawAndSave(CMirqInf& engine, const fs::path& library, const fs::path& file, const fs::path& saveFolder) {
  const std::wstring path = fs::relative(file, library).wstring();
  if (engine.LoadEffect(path.c_str()) != S_OK) return "cannot load " + file.string();
  engine.SetRenderEffect(engine.GetEffectNums() - 1);
  std::vector<unsigned char> frame(kWidth * kHeight * 4);
  for (int view = 0; view <= 3; ++view) {
    for (int progress : {0, 50, 100}) {
      if (engine.Render(view, progress, 0) != S_OK || engine.ReadFrame(frame.data(), kWidth * 4) != S_OK)
        return "cannot draw " + file.string() + " in view " + std::to_string(view);
    }
  }
  const fs::path plain = saveFolder / file.filename();
  const fs::path packed = saveFolder / ("packed_" + file.filename().string());
  if (engine.SaveEffect(plain.wstring().c_str(), 0) != S_OK || engine.SaveEffect(packed.wstring().c_str(), 1) != S_OK)
    return "cannot save " + file.string();
  return {};
}

}  // namespace

size_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      size_t kilobytes = 0;
      status >> kilobytes;
      return kilobytes * 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

SoakCycleResult RunSoakCycle(const fs::path& library, const fs::path& saveFolder) {
  SoakCycleResult result;
  CMirqInf& engine = *getMirq();
  engine.SetPixel(kWidth, kHeight);
  if (engine.Init(0, nullptr, MIRQ_LANGUAGE_ENGLISH) != S_OK) {
    result.failure = "no offscreen device";
    return result;
  }
  std::vector<fs::path> effects;
  for (const auto& entry : fs::recursive_directory_iterator(library / "effect"))
    if (entry.path().extension() == ".MIRQ") effects.push_back(entry.path());
  if (effects.empty()) result.failure = "no effect in " + library.string();
  for (const fs::path& file : effects) {
    if (!result.failure.empty()) break;
    result.failure = DrawAndSave(engine, library, file, saveFolder);
  }
  engine.DeleteMirq();
  result.liveGlObjects = gfx::LiveGlObjectsTotal();
#if defined(__SANITIZE_ADDRESS__)
  result.leaked = __lsan_do_recoverable_leak_check() != 0;
#endif
  result.heapInUse = mallinfo2().uordblks;
  malloc_trim(0);
  result.residentBytes = ResidentBytes();
  return result;
}

}  // namespace mirq::test
