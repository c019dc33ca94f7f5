#include "pusher/Windmill.h"

#include "platform/Random.h"
#include "platform/Transform.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

namespace {
constexpr float kMotorMin = 20.0f;  // degrees per second about z
constexpr float kMotorMax = 30.0f;
}  // namespace

void Windmill::Start() {
    Transform& t = myBody->transform();
    t.SetRotation(t.rotation() * AngleAxis(Random::Range(0.0f, 360.0f), {0.0f, 0.0f, 1.0f}));
}

void Windmill::FixedUpdate() {
    rotation.z = Random::Range(kMotorMin, kMotorMax);
    const Quat step = EulerToQuat(rotation * Time::deltaTime() * rotSpeed);
    // In its own axes, and as a kinematic move, so the blades sweep through the step.
    myBody->MoveRotation(myBody->rotation() * step);
}

}  // namespace medal
