#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

namespace medal {

PhysicsWorld::PhysicsWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    SetGravity(gravity_);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    world_->setGravity(btVector3(g.x, g.y, g.z));
}

void PhysicsWorld::Step(float dt) {
    // One fixed step per call: Bullet's own accumulator would silently drop time.
    world_->stepSimulation(dt, 0, dt);
    ++steps_;
}

}  // namespace medal
