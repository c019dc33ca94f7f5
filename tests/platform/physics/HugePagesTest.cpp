#include <cstddef>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/HugePages.h"

namespace medal {
namespace {

// The pools it is asked about are full of live manifolds: whatever the kernel does with the
// pages, every byte inside the range and around it reads as before, also for ranges that start
// and end off a page boundary, hold no whole huge page, or are empty.
TEST(HugePages, MemoryKeepsItsContents) {
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    std::vector<std::uint8_t> memory(9 * kMiB);
    for (std::size_t i = 0; i < memory.size(); ++i) memory[i] = static_cast<std::uint8_t>(i * 131 + (i >> 12));
    const std::vector<std::uint8_t> before = memory;
    struct Range {
        std::size_t offset;
        std::size_t bytes;
    };
    for (const Range& r : {Range{1000, 8 * kMiB - 3000}, Range{5, kMiB}, Range{4096, 0}, Range{0, memory.size()}}) {
        BackWithHugePages(memory.data() + r.offset, r.bytes);
        ASSERT_EQ(memory, before) << "range at " << r.offset << " of " << r.bytes << " bytes";
    }
}

}  // namespace
}  // namespace medal
