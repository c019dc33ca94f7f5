#pragma once
#include <array>

namespace medal {

// What the frames of a windowed run took, for the autoplay report: a histogram in fixed bins, so
// recording a frame never allocates however long the run.
class FrameTimes {
public:
    static constexpr float BIN_MS = 0.25f;
    static constexpr int BINS = 2000;  // up to 500 ms; longer frames count in the last bin

    // `periodMs`: from the start of this frame to the start of the next, as the player sees it;
    // `busyMs`: the part the machine worked; over the budget it is a frame that ran late.
    void Add(float periodMs, float busyMs, float budgetMs);
    int frames() const { return frames_; }
    int framesOverBudget() const { return overBudget_; }
    // Milliseconds under which `share` of the frames' periods lie (0.5: the median); 0 without frames.
    float PeriodPercentile(float share) const;

private:
    std::array<int, BINS> bins_{};
    int frames_ = 0;
    int overBudget_ = 0;
};

}  // namespace medal
