#pragma once
#include <string>

#include "platform/ui/FingerTap.h"

namespace medal {

// A scripted player's finger that taps one control at a time and lets each click settle for a
// few frames before the player looks at the screen again, as a person's hand would.
class PacedFinger {
public:
    explicit PacedFinger(int settleFrames) : settleFrames_(settleFrames) {}

    // Carries on a tap or the settling after it; true while the player has to wait this frame.
    bool Busy();
    // Starts tapping the control at `path`.
    void Tap(std::string path);

private:
    FingerTap finger_;
    std::string pressing_;
    int settleFrames_;
    int idleFrames_ = 0;
};

}  // namespace medal
