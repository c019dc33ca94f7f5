#pragma once
#include <memory>

#include "platform/Math.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace medal {

// One Bullet world per scene, stepped by the frame loop one fixed step at a time.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void SetGravity(const Vec3& g);
    Vec3 gravity() const { return gravity_; }
    // Advances exactly one fixed step of `dt` seconds.
    void Step(float dt);
    long long stepCount() const { return steps_; }

    btDiscreteDynamicsWorld& world() { return *world_; }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};
    long long steps_ = 0;
};

}  // namespace medal
