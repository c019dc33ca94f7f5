#include "pusher/BallRotate.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace medal {

void BallRotate::FixedUpdate() {
    const Vec3 velocity = myRigidBody->velocity();
    // Below the physics' sleep speed a ball is coming to rest: turning it would move the body
    // every step and keep it and everything it touches awake for good.
    const float sleep = gameObject().scene().physics().settings().sleepLinearSpeed;
    if (glm::dot(velocity, velocity) < sleep * sleep) return;
    const Vec3 d = velocity * Time::deltaTime();
    const Vec3 axis = glm::cross(Vec3(0.0f, 1.0f, 0.0f), d);
    const float axisLength = glm::length(axis);
    if (axisLength <= 0.0f) return;  // straight up or down: nothing to roll about
    const Vec3 scale = transform().lossyScale();
    const float radius = std::max({scale.x, scale.y, scale.z}) * sphereCollider->radius;
    const float degrees = glm::length(d) / radius * kRadToDeg;
    Transform& t = transform();
    t.SetRotation(AngleAxis(degrees, axis / axisLength) * t.rotation());
}

}  // namespace medal
