// Counts every allocation a test program makes through operator new, so that a test
// can show a per-frame path allocates nothing.
#pragma once

namespace mirq::test {

long AllocationCount();

}  // namespace mirq::test
