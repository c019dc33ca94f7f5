#pragma once
#include "core/Autoplayer.h"

namespace medal {

// Plays the video slot as a player would, through the screen: opens auto play and starts runs
// of a hundred games whenever the slot is idle and the wallet can pay, and presses the free-spin
// award and end screens that wait for a press; out of medals it takes the menu banner's top-up.
// Reports what the games took and paid.
class VideoSlotAutoplayer : public Autoplayer {
public:
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    // Presses the control at `path` over two frames; true once it has been let go.
    bool Tap(const char* path);
    bool Shown(const char* path) const;

    int tapFrame_ = 0;
    int idleFrames_ = 0;
    int walletStart_ = -1;
    const char* pressing_ = nullptr;
};

}  // namespace medal
