// Many sessions in one process: each shutdown gives back every GL object and all memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "mirq/mirq.h"
#include "soak/soak_cycle.h"
#include "support/test_support.h"

namespace {

using mirq::test::RunSoakCycle;
using mirq::test::SoakCycleResult;

// Memory is only measured without the sanitizers, whose allocator keeps freed memory in
// quarantine; with them the leak checker runs after every cycle instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

class Soak : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(MirqSetApplicationFolder(library.wstring().c_str()), S_OK); }

  // The results of the cycles, stopping at the first that fails.
  std::vector<SoakCycleResult> Cycles(int count) {
    std::vector<SoakCycleResult> results;
    for (int cycle = 1; cycle <= count; ++cycle) {
      results.push_back(RunSoakCycle(library, saved.path()));
      const SoakCycleResult& result = results.back();
      EXPECT_EQ(result.failure, "") << "cycle " << cycle;
      EXPECT_EQ(result.liveGlObjects, 0) << "cycle " << cycle;
      EXPECT_FALSE(result.leaked) << "cycle " << cycle;
      if (testing::Test::HasFailure()) break;
    }
    return results;
  }

  // Later cycles hold on to nothing: the heap and resident memory grow by no more than the
  // allocator's and the driver's noise.
  static void ExpectFlat(const SoakCycleResult& before, const SoakCycleResult& after, size_t heapSlack,
                         size_t residentSlack) {
    if (!kMeasuresMemory) return;
    EXPECT_LE(after.heapInUse, before.heapInUse + heapSlack) << before.heapInUse << " -> " << after.heapInUse;
    EXPECT_LE(after.residentBytes, before.residentBytes + residentSlack)
        << before.residentBytes << " -> " << after.residentBytes;
  }

  const std::filesystem::path library = MIRQ_DEFAULT_LIBRARY;
  mirq::test::TempDir saved;
};

// The first five cycles fill what the driver and the engine keep for the process, by less each
// time; then nothing more stays. A kilobyte a cycle would fail.
TEST_F(Soak, EveryCycleLeavesNoGlObjectNoLeakAndNoGrowth) {
  std::vector<SoakCycleResult> results = Cycles(8);
  ASSERT_EQ(results.size(), 8u);
  ExpectFlat(results[5], results[7], 2048, 512 * 1024);
}

// scripts/soak.sh: a hundred cycles, with the resident memory after cycles 1, 10 and 100.
TEST_F(Soak, DISABLED_HundredCycles) {
  std::vector<SoakCycleResult> results = Cycles(100);
  ASSERT_EQ(results.size(), 100u);
  for (size_t cycle : {1, 10, 100})
    std::printf("after cycle %3zu: resident %6.1f MB, heap in use %8zu bytes\n", cycle,
                static_cast<double>(results[cycle - 1].residentBytes) / 1e6, results[cycle - 1].heapInUse);
  ExpectFlat(results[9], results[99], 16 * 1024, 1024 * 1024);
}

}  // namespace
