#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/premium/PMJPCMain.h"

namespace medal {

class GameObject;
class Text;

// One pocket of the premium jackpot ring, beside the engine's pocket sensor that turns with the
// ring: what it gives and its label. It counts the ball only when the chance takes it, and hands
// a ball that lies still in it to the lift.
class PMJPCTrigger : public Component {
public:
    PMJPCMain* pmjpcMain = nullptr;
    Text* oddsText = nullptr;
    PMJPCMain::Odds odds = PMJPCMain::Odds::_10;
    Vec3 labelOffset{0.0f};  // where the label hangs over the pocket, in the ring's axes

    // Something dropped into the pocket.
    void BallIn(GameObject& ball);
    // Something came to rest in the pocket.
    void BallAtRest(GameObject& ball);
};

}  // namespace medal
