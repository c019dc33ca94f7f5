#pragma once
#include "core/Autoplayer.h"
#include "platform/ui/PacedFinger.h"

namespace medal {

class VS_Main;

// Plays the video slot as a player would, through the screen: opens auto play and starts runs
// of a hundred games whenever the slot is idle and the wallet can pay, and presses the free-spin
// award and end screens that wait for a press; out of medals it takes the menu banner's top-up.
// Reports what the games took and paid; with --screenshot it writes the grid falling, a cascade,
// a big win and the free spins (award, play, end) as they first happen.
class VideoSlotAutoplayer : public Autoplayer {
public:
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    // Writes the screen once per moment of play worth a look, when the run writes screenshots.
    void CaptureMoments(const VS_Main& main);

    static constexpr int kSettleFrames = 6;  // a window tween or a click settles before the next tap
    PacedFinger finger_{kSettleFrames};
    int walletStart_ = -1;
    int bigWinFrames_ = 0;
};

}  // namespace medal
