#include "platform/render/DynamicResolution.h"

#include <algorithm>

namespace medal {

void DynamicResolution::FrameTimed(float busySeconds, float budgetSeconds) {
    if (budgetSeconds <= 0.0f || busySeconds <= 0.0f) return;
    const float load = busySeconds / budgetSeconds;
    load_ += (load - load_) * SMOOTHING;
    if (load > LATE && load_ > LATE) {
        roomyFrames_ = 0;
        scale_ = std::max(MIN_SCALE, scale_ - STEP);
        return;
    }
    if (load > ROOM || scale_ >= 1.0f) {
        roomyFrames_ = 0;
        return;
    }
    if (++roomyFrames_ < FRAMES_BEFORE_UP) return;
    roomyFrames_ = 0;
    scale_ = std::min(1.0f, scale_ + STEP);
}

}  // namespace medal
