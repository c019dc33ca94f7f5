/*
 * Keeps two clocks for a ball and puts it back at its start when it falls too low or takes too
 * long. sinceDrop_ runs on through rescues, while sincePlaced_ restarts with each placing, so a
 * rescued ball gets the full rescueAfter again.
 */
#include "platform/lottery/StuckBallRescue.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

void StuckBallRescue::Drop() { Drop(startPos); }

void StuckBallRescue::Drop(const Vec3& at) {
    sinceDrop_ = 0.0f;
    resolved_ = false;
    // startPos is left alone, so a rescue returns the ball there, not to `at`.
    Place(at);
    ballBody->gameObject().SetActive(true);
}

void StuckBallRescue::Pass(const Vec3& nextStart) {
    startPos = nextStart;
    sincePlaced_ = 0.0f;
    resolved_ = false;
}

void StuckBallRescue::PutAway() {
    ballBody->gameObject().SetActive(false);
    Place(startPos);
}

void StuckBallRescue::Place(const Vec3& at) {
    sincePlaced_ = 0.0f;
    ballBody->transform().SetPosition(at);
    ballBody->SetVelocity(Vec3(0.0f));
    ballBody->SetAngularVelocity(Vec3(0.0f));
}

void StuckBallRescue::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    sinceDrop_ += dt;
    sincePlaced_ += dt;
    if (resolved_) return;
    if (ballBody->position().y < floorY) {
        ++fallRescues;
        Place(startPos);
    } else if (sincePlaced_ > rescueAfter) {
        ++stuckRescues;
        Place(startPos);
    }
}

}  // namespace medal
