#include "platform/physics/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <linux/mman.h>
#include <sys/mman.h>
#endif

namespace medal {

void BackWithHugePages(void* begin, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_COLLAPSE)
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(begin);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    // A refusal (an old kernel, no huge page free) leaves the small pages, which work as well.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_COLLAPSE);
#else
    (void)begin;
    (void)bytes;
#endif
}

}  // namespace medal
