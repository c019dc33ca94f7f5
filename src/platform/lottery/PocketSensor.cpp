/*
 * Follows one ball through a pocket's trigger events and tells when it has settled. Entering
 * records the ball, an anchor place and a fresh clock; stay events move the anchor or run the
 * clock; leaving forgets the ball.
 */
#include "platform/lottery/PocketSensor.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

namespace medal {

void PocketSensor::SetClosed(bool closed) {
    if (closeBallObj) closeBallObj->SetActive(closed);
}

bool PocketSensor::closed() const { return closeBallObj && closeBallObj->activeSelf(); }

GameObject* PocketSensor::holding() const {
    GameObject* ball = ball_.get();
    return ball && ball->activeInHierarchy() ? ball : nullptr;
}

void PocketSensor::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag(ballTag)) return;
    GameObject& ball = other.bodyObject();
    ball_ = ObjectHandle(ball);
    restingAt_ = InPocket(ball);
    still_ = 0.0f;
    rested_ = false;
    ++enters_;
    if (onEnter) onEnter(*this, ball);
}

void PocketSensor::OnTriggerStay(Collider& other) {
    GameObject& ball = other.bodyObject();
    if (rested_ || ball_.get() != &ball) return;
    const Vec3 now = InPocket(ball);
    // Drift is measured from the anchor, not from the last step, so slow creep counts: at 0.002 a
    // step, the sixth step passes 0.01 and restarts the clock.
    if (glm::length(now - restingAt_) > restDrift) {
        restingAt_ = now;
        still_ = 0.0f;
        return;
    }
    still_ += Time::fixedDeltaTime();
    if (still_ < restSeconds) return;
    // Only a new entry clears this, so onRest fires at most once per entry.
    rested_ = true;
    if (onRest) onRest(*this, ball);
}

void PocketSensor::OnTriggerExit(Collider& other) {
    if (ball_.get() == &other.bodyObject()) ball_ = ObjectHandle();
}

Vec3 PocketSensor::InPocket(const GameObject& ball) const {
    const Transform& self = transform();
    return glm::inverse(self.rotation()) * (ball.transform().position() - self.position());
}

}  // namespace medal
