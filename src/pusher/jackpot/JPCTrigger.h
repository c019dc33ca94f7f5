#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/jackpot/JPCOdds.h"

namespace medal {

class GameObject;
class JPCMain;
class PocketSensor;
class Text;

// One pocket of the jackpot chance's ring, beside the engine's pocket sensor that turns with the
// ring: its prize in the plain chance and at each Orvel level, its bingo square and its label.
// Whatever drops into it disables it until the chance resets the pockets.
class JPCTrigger : public Component {
public:
    std::array<OrvelOdds, 3> orvelOdds{};
    JPCMain* jpcMain = nullptr;
    PocketSensor* pocketCollider = nullptr;
    Text* oddsText = nullptr;
    JPCOdds odds = JPCOdds::_100;
    int pocketNo = 0;           // the bingo square, shown as pocketNo + 1
    Vec3 labelOffset{0.0f};     // where the label hangs over the pocket, in the ring's axes

    bool pocketEnabled() const { return enabled_; }
    void ChangeText(LotteryType type) { StartRoutine(TextChange(type)); }
    void ResetPocket() { enabled_ = true; }
    // Fades the label out, writes what the pocket means for `type`, and fades it back in.
    Routine<> TextChange(LotteryType type);
    // Writes at once what the pocket means for `type`.
    void WriteLabel(LotteryType type);
    // Something dropped into the pocket.
    void BallIn(GameObject& ball);

private:

    bool enabled_ = true;
};

}  // namespace medal
