#pragma once
#include <array>
#include <vector>

#include "app/LotteryLabLayout.h"
#include "platform/Component.h"

namespace medal {

class GameObject;
class PocketSensor;
class Rigidbody;
class StuckBallRescue;
class TurningDish;

// What the lab has seen over its drops so far. A drop counts once it is over: its ball rested in a
// pocket, or was given up as unresolved.
struct LotteryLabFigures {
    long long drops = 0;
    long long restedInPocket = 0;  // within rescueAfter of the drop, without a rescue
    double restSecondsMax = 0.0;   // the longest time from a drop to rest in a pocket
    long long leftDish = 0;        // fell below the dish
    long long stuckRescued = 0;    // brought back by the rescue, for lying or riding too long
    long long unresolved = 0;      // not at rest in a pocket unresolvedAfter seconds after the drop
    std::array<long long, kLotteryLabPockets> pocketHits{};
};

// The lottery lab: drops one ball after another from the rail onto the turning dish, waits for it
// to rest in a pocket, and counts how it went. Everything that decides a drop is a component a
// chance uses as it stands: the dish's TurningDish, the pockets' PocketSensor, the ball's
// StuckBallRescue.
class LotteryLab : public Component {
public:
    LotteryLabLayout layout;
    TurningDish* dish = nullptr;
    StuckBallRescue* rescue = nullptr;
    Rigidbody* ballBody = nullptr;
    std::vector<PocketSensor*> pockets;
    long long maxDrops = 0;  // stops dropping after this many; 0 drops for ever

    const LotteryLabFigures& figures() const { return figures_; }
    bool finished() const { return maxDrops > 0 && figures_.drops >= maxDrops; }

    void Start() override;
    void FixedUpdate() override;

private:
    void NextDrop();
    void Rested(PocketSensor& pocket, GameObject& ball);
    void EndDrop();
    // Closes or reopens pockets after the ball that rested in `pocketNo` has been put away.
    void CloseAsTheClun(int pocketNo);

    LotteryLabFigures figures_;
    bool inPlay_ = false;
    int rescuesAtDrop_ = 0;
    int restedIn_ = -1;  // the pocket of the drop just ended, until its pockets are closed
};

}  // namespace medal
