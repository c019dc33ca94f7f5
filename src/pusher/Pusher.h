#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Rigidbody;

// The shelf that slides back and forth across the table and shoves medals towards the front.
class Pusher : public Component {
public:
    static constexpr float TWO_PI = 6.2831855f;
    static constexpr float PHASE_PER_SECOND = 2.0f;  // a full stroke takes pi seconds of game time

    Rigidbody* myBody = nullptr;
    Vec3 startPos{0.0f};
    Vec3 movePos{0.0f};
    float range = 0.26f;    // stroke length in table units
    bool moveFlag = false;  // set once the saved table has been laid out

    // Takes the current position as the rest position and puts the shelf at the saved phase.
    void InitPosition();
    void FixedUpdate() override;
};

}  // namespace medal
