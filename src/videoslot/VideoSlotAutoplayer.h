#pragma once
#include <set>
#include <string>

#include "core/Autoplayer.h"
#include "platform/ui/FingerTap.h"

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
    // Presses the control at `path` over two frames; true once it has been let go.
    bool Shown(const char* path) const;
    // Writes the screen once per moment of play worth a look, when the run writes screenshots.
    void CaptureMoments(const VS_Main& main);
    void CaptureOnce(const char* name);

    FingerTap finger_;
    int idleFrames_ = 0;
    int walletStart_ = -1;
    const char* pressing_ = nullptr;
    std::set<std::string> captured_;
    int bigWinFrames_ = 0;
};

}  // namespace medal
