/*
 * Converts the body's travel in one step into a turn of the drawn ball.
 */
#include "pusher/BallRotate.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace medal {

void BallRotate::FixedUpdate() {
    const Vec3 d = myRigidBody->velocity() * Time::deltaTime();
    const Vec3 axis = glm::cross(Vec3(0.0f, 1.0f, 0.0f), d);
    const float axisLength = glm::length(axis);
    if (axisLength <= 0.0f) return;  // still, or straight up or down: nothing to roll about
    const Vec3 scale = transform().lossyScale();
    const float radius = std::max({scale.x, scale.y, scale.z}) * sphereCollider->radius;
    // Arc length over radius gives radians: 0.01 of travel on a radius of 0.5 is 0.02 rad, about
    // 1.15 degrees. The turn is multiplied on the left because the axis is in world space.
    const float degrees = glm::length(d) / radius * kRadToDeg;
    ballVisual->SetRotation(AngleAxis(degrees, axis / axisLength) * ballVisual->rotation());
}

}  // namespace medal
