#pragma once
#include <random>

#include "core/Autoplayer.h"
#include "platform/Math.h"
#include "platform/ui/FingerTap.h"
#include "pusher/CameraController.h"
#include "pusher/jackpot/PayoutWatch.h"

namespace medal {

class PusherMain;
struct TableTally;

// Plays the table as a player would, through the screen: switches auto entry on, holds the
// shooting area now and then at changing places, later changes the auto-entry pattern, and
// reports what the table took in and gave back. Run in a window with a screenshot, it writes the
// jackpot lotteries' moments as they first happen (the ring, the bingo board, the Orvel levels).
class PusherAutoplayer : public Autoplayer {
public:
    PusherAutoplayer();
    void Frame() override;
    void Report(nlohmann::json& report) override;

private:
    enum class Step { WaitForTable, OpenWindow, SwitchOn, CloseWindow, Play, OpenWindowAgain, PickRandom, MoreMedals, CloseAgain, WatchVideo };

    // Presses the control at `path` over two frames; true once it has been let go.
    static bool Shown(const char* path);
    bool LiftFinger();
    void PlayTable();
    void CaptureMoments(const PusherMain& main);
    static void ReportEvents(const TableTally& tally, nlohmann::json& report);
    // In a run that writes screenshots: the super jackpot chance's viewpoints and the SJPC step
    // display, each once.
    void CaptureViews();

    Step step_ = Step::WaitForTable;
    FingerTap finger_;
    int idleFrames_ = 0;
    double holdUntil_ = 0.0;
    double restUntil_ = 0.0;
    bool holding_ = false;
    float aimX_ = 360.0f;
    float aimDrift_ = 0.0f;
    bool patternChanged_ = false;
    int haveMedalStart_ = -1;
    int topups_ = 0;
    std::mt19937 random_;
    PayoutWatch payoutWatch_;
    CameraController::CameraPositionType view_ = CameraController::CameraPositionType::Pusher;
    double viewSince_ = 0.0;
};

}  // namespace medal
