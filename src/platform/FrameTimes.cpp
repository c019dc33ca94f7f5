/*
 * Counts frame periods in fixed bins and reads a percentile back by adding up the bins until a
 * rank is reached, so the answer is a bin's middle rather than an exact time.
 */
#include "platform/FrameTimes.h"

#include <algorithm>
#include <cmath>

namespace medal {

void FrameTimes::Add(float periodMs, float busyMs, float budgetMs) {
    const int bin = std::clamp(static_cast<int>(periodMs / BIN_MS), 0, BINS - 1);
    ++bins_[static_cast<std::size_t>(bin)];
    ++frames_;
    if (budgetMs > 0.0f && busyMs > budgetMs) ++overBudget_;
}

float FrameTimes::PeriodPercentile(float share) const {
    if (frames_ == 0) return 0.0f;
    // Ranks start at 1: a share of 0.5 over 5 frames gives ceil(2.5) = 3, the third shortest.
    const int rank = std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(frames_))));
    int seen = 0;
    for (int b = 0; b < BINS; ++b) {
        seen += bins_[static_cast<std::size_t>(b)];
        // The bin's middle: half a bin from any frame in it.
        if (seen >= rank) return (static_cast<float>(b) + 0.5f) * BIN_MS;
    }
    return static_cast<float>(BINS) * BIN_MS;
}

}  // namespace medal
