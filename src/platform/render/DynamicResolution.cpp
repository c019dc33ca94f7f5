/*
 * Lowers a scale by one step when frames run late and raises it after a run of roomy ones; a raise
 * that soon fails doubles the wait, up to a cap, before that scale is retried.
 */
#include "platform/render/DynamicResolution.h"

#include <algorithm>

namespace medal {

namespace {
constexpr float kSame = 1e-4f;  // scales this close are one step
}

void DynamicResolution::FrameTimed(float busySeconds, float budgetSeconds) {
    if (budgetSeconds <= 0.0f || busySeconds <= 0.0f) return;
    const float load = busySeconds / budgetSeconds;
    load_ += (load - load_) * SMOOTHING;
    if (sinceUp_ < FRAMES_TO_HOLD) ++sinceUp_;
    // The smoothed load can stay high after frames turn quick; the frame's own load then keeps it
    // from costing another step.
    if (load > LATE && load_ > LATE) {
        roomyFrames_ = 0;
        if (sinceUp_ < FRAMES_TO_HOLD) {
            failedAt_ = scale_;
            framesBeforeUp_ = std::min(MOST_FRAMES_BEFORE_UP, framesBeforeUp_ * 2);
        }
        // Ends the hold, so further steps down are not counted as failures of the same raise.
        sinceUp_ = FRAMES_TO_HOLD;
        scale_ = std::max(MIN_SCALE, scale_ - STEP);
        return;
    }
    // A step up to where one failed has held: the way up is open again.
    if (sinceUp_ == FRAMES_TO_HOLD - 1 && scale_ >= failedAt_ - kSame) {
        framesBeforeUp_ = FRAMES_BEFORE_UP;
        failedAt_ = kNoFailure;
    }
    if (load > ROOM || scale_ >= 1.0f) {
        roomyFrames_ = 0;
        return;
    }
    const float next = std::min(1.0f, scale_ + STEP);
    const int wait = next >= failedAt_ - kSame ? framesBeforeUp_ : FRAMES_BEFORE_UP;
    if (++roomyFrames_ < wait) return;
    roomyFrames_ = 0;
    sinceUp_ = 0;
    scale_ = next;
}

}  // namespace medal
