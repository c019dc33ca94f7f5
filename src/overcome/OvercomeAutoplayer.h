#pragma once
#include "core/Autoplayer.h"
#include "platform/ui/PacedFinger.h"

namespace medal {

class OvercomeMain;

// Plays the overcome game as a player would, through the screen: starts a game at the default bet
// whenever the bet controls show, presses the rush's start, and watches the rewarded video
// whenever the retry is offered; out of medals it takes the menu banner's top-up. With
// --screenshot it writes the first and second stage, a hold, the clun and the rush as they first
// happen.
class OvercomeAutoplayer : public Autoplayer {
public:
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    void CaptureMoments(const OvercomeMain& main);

    static constexpr int kSettleFrames = 6;  // a window tween or a click settles before the next tap
    PacedFinger finger_{kSettleFrames};
    long long seenHolds_ = 0;
    int holdFrames_ = 0;
    int stageFrames_ = 0;
};

}  // namespace medal
