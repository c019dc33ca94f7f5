#pragma once
// Counts Bullet's own heap allocations with the rest: Bullet allocates through its aligned
// allocator (malloc underneath), not operator new. Include it instead of AllocationCounter.h in
// the one file of a benchmark binary that steps Bullet, and call CountBulletAllocations() first.
#include <LinearMath/btAlignedAllocator.h>

#include "AllocationCounter.h"

namespace medal::bench {

inline void* CountingBulletAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size);
}
inline void CountingBulletFree(void* p) { std::free(p); }

inline void CountBulletAllocations() { btAlignedAllocSetCustom(CountingBulletAlloc, CountingBulletFree); }

}  // namespace medal::bench
