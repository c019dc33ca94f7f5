/*
 * Turns a kinematic dish a little each physics step and now and then tweens its speed factor
 * through a burst and a reversal. FixedUpdate counts the time and starts the change, the sequence
 * writes rotSpeed, and later steps read it.
 */
#include "platform/lottery/TurningDish.h"

#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/TweenManager.h"

namespace medal {

namespace {
constexpr float kFastFactor = 2.5f;     // the speed-up, times the normal rate
constexpr float kSpeedUpSeconds = 1.0f;
constexpr float kHoldMin = 4.0f;        // seconds at the fast rate
constexpr float kHoldMax = 6.0f;
constexpr float kReverseSeconds = 1.5f;
}  // namespace

void TurningDish::StartTurning() {
    turning_ = true;
    rotSpeed = 1.0f;
    // With the defaults, time starts at -7 and must pass 30, so the first change comes after about
    // 37 seconds.
    time = -firstChangeDelay;
}

void TurningDish::StopTurning() {
    turning_ = false;
    StopSpeedChange();
}

void TurningDish::StopSpeedChange() {
    if (speedUpSequence.IsActive()) speedUpSequence.Kill();
}

// The tween's lambdas hold `this`, so the sequence must not outlive the dish.
void TurningDish::OnDestroy() { StopSpeedChange(); }

void TurningDish::FixedUpdate() {
    if (!turning_) return;
    const float dt = Time::fixedDeltaTime();
    time += dt;
    if (time > changeEvery) {
        time = 0.0f;
        StartSpeedChange();
    }
    rotDirection.y = Random::Range(-maxRate, -minRate) * rotSpeed;
    // In the dish's own axes: the step's turn comes after its present rotation.
    fieldBody->MoveRotation(fieldBody->rotation() * EulerToQuat(rotDirection * dt));
}

void TurningDish::StartSpeedChange() {
    StopSpeedChange();
    // The sign picks the course: from 1 the factor goes to 2.5 and then -1, and the next change
    // takes it to -2.5 and back to 1.
    const bool forwards = rotSpeed > 0.0f;
    TweenManager& tweens = TweenManager::I();
    auto get = [this] { return rotSpeed; };
    auto set = [this](float v) { rotSpeed = v; };
    speedUpSequence = tweens.NewSequence()
                          .Append(tweens.To(this, get, set, forwards ? kFastFactor : -kFastFactor, kSpeedUpSeconds))
                          .AppendInterval(Random::Range(kHoldMin, kHoldMax))
                          .Append(tweens.To(this, get, set, forwards ? -1.0f : 1.0f, kReverseSeconds));
    speedUpSequence.SetTarget(this);
}

}  // namespace medal
