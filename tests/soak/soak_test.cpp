// Many sessions in one process: each shutdown gives back every GL object and all memory.
#include <gtest/gtest.h>

#include <cstdio>

#include "mirq/mirq.h"
#include "soak/soak_cycle.h"
#include "support/test_support.h"

namespace {

using mirq::test::RunSoakCycle;
using mirq::test::SoakCycleResult;

class Soak : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(MirqSetApplicationFolder(library.wstring().c_str()), S_OK); }

  // Runs the cycles and gives the resident memory after each.
  std::vector<size_t> Cycles(int count) {
    std::vector<size_t> resident;
    for (int cycle = 1; cycle <= count; ++cycle) {
      SoakCycleResult result = RunSoakCycle(library, saved.path());
      EXPECT_EQ(result.failure, "") << "cycle " << cycle;
      EXPECT_EQ(result.liveGlObjects, 0) << "cycle " << cycle;
      EXPECT_FALSE(result.leaked) << "cycle " << cycle;
      resident.push_back(result.residentBytes);
      if (testing::Test::HasFailure()) break;
    }
    return resident;
  }

  const std::filesystem::path library = MIRQ_DEFAULT_LIBRARY;
  mirq::test::TempDir saved;
};

// Memory growth is only meaningful without the sanitizers, which keep freed memory in quarantine.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

TEST_F(Soak, EveryCycleLeavesNoGlObjectNoLeakAndNoGrowth) {
  std::vector<size_t> resident = Cycles(4);
  ASSERT_EQ(resident.size(), 4u);
  // The first cycle fills the driver's and the allocator's lasting state; later ones add nothing
  // beyond page-granular noise.
  if (kMeasuresMemory) {
    EXPECT_LT(resident[3], resident[1] + 256 * 1024) << resident[1] << " -> " << resident[3];
  }
}

// scripts/soak.sh: a hundred cycles, with the resident memory of cycles 1, 10 and 100.
TEST_F(Soak, DISABLED_HundredCycles) {
  std::vector<size_t> resident = Cycles(100);
  ASSERT_EQ(resident.size(), 100u);
  for (size_t cycle : {1, 10, 100})
    std::printf("resident after cycle %3zu: %8.1f MB\n", cycle, static_cast<double>(resident[cycle - 1]) / 1e6);
  if (kMeasuresMemory) {
    EXPECT_LT(resident[99], resident[9] + 1024 * 1024) << resident[9] << " -> " << resident[99];
  }
}

}  // namespace
