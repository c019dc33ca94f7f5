#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Rigidbody;

// On a lottery ball: drops it from `startPos`, and brings it back there when it has not come to
// rest in a pocket `rescueAfter` seconds after it was dropped (it lies on a land, or keeps riding
// round), or at once when it falls below `floorY` (it jumped off). With this no ball can lock a
// chance. The chance calls Drop to play the ball, Resolve once a pocket has taken it, PutAway to
// take it off.
class StuckBallRescue : public Component {
public:
    Rigidbody* ballBody = nullptr;
    Vec3 startPos{0.0f};
    float floorY = -100.0f;
    float rescueAfter = 15.0f;  // seconds
    int stuckRescues = 0;       // brought back after lying or riding too long
    int fallRescues = 0;        // brought back from below the floor

    // Activates the ball at startPos (or `at`) at rest and starts its clocks.
    void Drop();
    void Drop(const Vec3& at);
    void Resolve() { resolved_ = true; }
    // The ball has reached the next stage of a lottery of several (a ring that hands it on to
    // another): its clock starts again where it is, and from now on it is served at `nextStart`.
    void Pass(const Vec3& nextStart);
    // Deactivates the ball and puts it at startPos at rest.
    void PutAway();
    // Seconds since Drop, rescues included.
    float sinceDrop() const { return sinceDrop_; }

    void FixedUpdate() override;

private:
    void Place(const Vec3& at);

    float sinceDrop_ = 0.0f;
    float sincePlaced_ = 0.0f;
    bool resolved_ = false;
};

}  // namespace medal
