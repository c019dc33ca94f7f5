#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/premium/PMCMain.h"

namespace medal {

class Collider;
class GameObject;
class Text;

// One hole of a premium plate: the trigger volume under it, what it gives and its label. It fires
// once per lottery and only while the lottery runs.
class PMCTrigger : public Component {
public:
    PMCMain* pmcMain = nullptr;
    Collider* pocketCollider = nullptr;
    Text* oddsText = nullptr;
    PMCMain::Odds odds = PMCMain::Odds::_50;
    Rigidbody* plate = nullptr;  // the plate the hole is in, for placing its label
    Vec3 labelOffset{0.0f};      // where the label hangs over the hole, in the plate's axes

    // A collider entered the hole's volume.
    void BallIn(GameObject& ball);
};

}  // namespace medal
