#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/premium/SJPCOdds.h"

namespace medal {

class GameObject;
class PocketSensor;
class Rigidbody;
class SJPCMain;
class Text;

// One pocket of the super jackpot chance, beside the engine's pocket sensor that turns with its
// ring: a multiplier on the outer ring, the super jackpot or a medal win on the inner ring. It
// takes the lottery ball once per chance and only while the chance runs.
class SJPCTrigger : public Component {
public:
    SJPCMain* sjpcMain = nullptr;
    PocketSensor* pocketCollider = nullptr;
    Text* oddsText = nullptr;
    SJPCOdds odds = SJPCOdds::X1;
    Rigidbody* ring = nullptr;   // the ring the pocket is in, for placing its label
    Vec3 labelOffset{0.0f};      // where the label hangs over the pocket, in the ring's axes

    bool pocketEnabled() const { return enabled_; }
    void ResetPocket() { enabled_ = true; }
    // The label of an inner pocket: its win, or its win times `multi`. The super jackpot's and the
    // outer pockets' labels never change.
    void ResetText() { ChangeText(1); }
    void ChangeText(int multi);
    // Something dropped into the pocket.
    void BallIn(GameObject& ball);

private:
    bool enabled_ = true;
};

}  // namespace medal
