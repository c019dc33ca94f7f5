#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Sequence.h"

namespace medal {

class Rigidbody;

// Turns a lottery's dish about its own vertical axis every physics step, as the clun turns: at a
// rate drawn afresh each step from [-maxRate, -minRate] degrees per second times `rotSpeed`, and
// about every `changeEvery` seconds a speed change that speeds the dish up to 2.5 times and then
// reverses it. The dish is a kinematic body moved through its kinematic target, so what lies on
// it is carried, and its pocket sensors (trigger children) turn with it.
class TurningDish : public Component {
public:
    Rigidbody* fieldBody = nullptr;
    Vec3 rotDirection{0.0f, -40.0f, 0.0f};  // degrees per second about the dish's own axes
    float rotSpeed = 1.0f;                  // factor; negative turns the other way
    float time = 0.0f;                      // seconds since the last speed change
    float minRate = 30.0f;                  // degrees per second at rotSpeed 1
    float maxRate = 50.0f;
    float changeEvery = 30.0f;              // seconds between speed changes
    float firstChangeDelay = 7.0f;          // the first change comes this much later
    Sequence speedUpSequence;

    bool turning() const { return turning_; }
    // Starts turning at speed 1; the first speed change follows after changeEvery + firstChangeDelay.
    void StartTurning();
    // Stops at once, with any running speed change.
    void StopTurning();
    void StopSpeedChange();

    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void StartSpeedChange();

    bool turning_ = false;
};

}  // namespace medal
