#pragma once
#include "core/Autoplayer.h"
#include "platform/ui/PacedFinger.h"

namespace medal {

// Plays the strike game as a player would, through the screen: presses START whenever the bet
// controls are shown and the wallet can pay, and takes the menu banner's top-up when it cannot.
// Between games it checks that no ball is left. With screenshots on, it
// captures the board in play, a ball in a clun dish and the max-win screen.
class StrikeAutoplayer : public Autoplayer {
public:
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    static constexpr int kSettleFrames = 6;  // a click settles before the next tap
    PacedFinger finger_{kSettleFrames};
    int walletStart_ = -1;
    int ballsAliveIdle_ = 0;
    double clunSince_ = -1.0;
    double maxWinSince_ = -1.0;
};

}  // namespace medal
