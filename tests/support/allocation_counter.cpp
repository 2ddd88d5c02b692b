// The replacement operators live in a file of their own: inlined next to their callers GCC
// would see malloc'd memory given to operator delete.
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace mirq::test {

long AllocationCount() { return allocations.load(); }

}  // namespace mirq::test

// The GL driver's compiler allocates through its own binding of operator new and may free
// through the replacement above; both end in the same allocator, so under the address
// sanitizer that pairing is not reported.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }
