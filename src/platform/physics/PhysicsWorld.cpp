/*
 * Advances a Bullet world one fixed step at a time and keeps beside it each body's layer, mass,
 * inertia and owner, the targets of kinematic bodies and the forces held for a step. A body's
 * userIndex is its place in the list of bodies, so that index and list must change together. In a
 * step, owners first push their poses; each substep then moves the kinematic bodies, applies the
 * forces, simulates and updates contact sleeping; last, owners get poses back and trigger events
 * go out. Changes of mass or kinematic state go through contact sleeping too, which has its own
 * record of the dynamic bodies.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/CompoundContactAlgorithm.h"
#include "platform/physics/ContactSleeping.h"
#include "platform/physics/MedalCollision.h"
#include "platform/physics/MedalConstraintSolver.h"
#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/MedalDynamicsWorld.h"

namespace medal {

namespace {

// Bullet's configuration allocates its pools in its constructor, so the sizes have to be given
// before it is built.
btDefaultCollisionConstructionInfo PoolSizes(const PhysicsSettings& s) {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = s.manifoldPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = s.algorithmPoolSize;
    return info;
}

// Slerps the rotation and moves the origin in a straight line: f = 0 gives a, f = 1 gives b.
btTransform Between(const btTransform& a, const btTransform& b, btScalar f) {
    return btTransform(a.getRotation().slerp(b.getRotation(), f), a.getOrigin().lerp(b.getOrigin(), f));
}

}  // namespace

// Members are built in the order the header declares them: the settings copy comes first because
// the others are built from it, and the Bullet world, built after its dispatcher, broadphase and
// solver, is destroyed before them.
PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : settings_(settings),
      config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes(settings_))),
      sleeping_(std::make_unique<ContactSleeping>(settings_)),
      dispatcher_(std::make_unique<MedalDispatcher>(config_.get(), *sleeping_)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<MedalConstraintSolver>(settings_)),
      world_(std::make_unique<MedalDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get(),
                                                   settings_)),
      medalCollision_(std::make_unique<MedalCollision>(settings_)) {
    settings_.ApplyTo(*world_, *dispatcher_);
    medalCollision_->Register(*dispatcher_, *config_);
    CompoundContactAlgorithm::Register(*dispatcher_);
    // -1 has all 32 bits set, so every layer meets every other until SetLayerCollision clears a
    // bit.
    std::fill(std::begin(layerMasks_), std::end(layerMasks_), -1);
    SetGravity(gravity_);
}

PhysicsWorld::~PhysicsWorld() {
    // The bodies belong to their components; the world only lets go of them.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        // Going from the end keeps the indices still to visit valid while the array shrinks.
        world_->removeCollisionObject(world_->getCollisionObjectArray()[i]);
    }
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity_ = g;
    btVector3 acceleration(g.x, g.y, g.z);
    world_->setGravity(acceleration);
    for (Slot& s : bodies_) {
        // Bullet's own setGravity passes over sleeping bodies. A frozen body looks static here, so
        // it is asked for separately; otherwise it would wake with the old gravity.
        if (!s.body->isStaticOrKinematicObject() || sleeping_->IsFrozen(*s.body)) {
            s.body->setGravity(acceleration);
        }
    }
}

void PhysicsWorld::Step(float dt) {
    const int n = std::max(1, settings_.substeps);
    // With dt 0.03 and 3 substeps, h is 0.01.
    const btScalar h = dt / n;
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].owner) bodies_[i].owner->BeforePhysicsStep();
    }
    for (int i = 0; i < n; ++i) {
        // Counting from i + 1 puts the last substep exactly on the target: with 3 substeps the
        // fractions are 1/3, 2/3 and 1.
        MoveKinematicBodies(btScalar(i + 1) / n);
        // Bullet clears the forces at the end of each stepSimulation, so they are applied again in
        // every substep.
        for (const Force& f : forces_) {
            f.body->applyCentralForce(f.force);
            f.body->applyTorque(f.torque);
        }
        // Zero as the maximum number of substeps makes Bullet take one step of length h, without
        // its time accumulator.
        world_->stepSimulation(h, 0, h);
        sleeping_->Update(*dispatcher_, h, world_->getGravity());
    }
    forces_.clear();
    for (Slot& s : bodies_) {
        if (s.owner && s.body->getActivationState() != ISLAND_SLEEPING) s.owner->AfterPhysicsStep();
    }
    SleepStoppedKinematics();
    ++steps_;
    // Runs even without a handler, so the tracker follows the pairs of every step.
    const std::vector<TriggerTracker::Event>& events = triggers_.Update(*dispatcher_);
    if (!triggerHandler_) return;
    for (const TriggerTracker::Event& e : events) triggerHandler_(e);
}

void PhysicsWorld::MoveKinematicBodies(float fraction) {
    for (Kinematic& k : kinematics_) {
        if (!k.moving) continue;
        btTransform pose = Between(k.from, k.to, fraction);
        // The world-space motion from the present pose to the new one, so it must be taken before
        // the body's transform is overwritten. A body going from x = 0.10 to 0.12 without turning
        // gives a shift of 0.02.
        sleeping_->MoveCarried(*k.body, pose * k.body->getWorldTransform().inverse());
        k.body->setWorldTransform(pose);
        // Bullet reads a kinematic body's pose back from its motion state when it derives the
        // velocity; a stale state there would undo the move.
        if (btMotionState* state = k.body->getMotionState()) state->setWorldTransform(pose);
    }
}

void PhysicsWorld::SleepStoppedKinematics() {
    // A kinematic body is active only while it moves: standing still it must not keep the
    // pairs around it in the narrowphase, nor report the speed it had.
    for (Kinematic& k : kinematics_) {
        // A body moved in this step stays active for one more. If no new target comes by the end
        // of the next step, it is put to sleep.
        if (k.moving) {
            k.moving = false;
            continue;
        }
        if (k.body->getActivationState() == ISLAND_SLEEPING) continue;
        sleeping_->Settle(*k.body);
        k.body->setLinearVelocity(btVector3(0, 0, 0));
        k.body->setAngularVelocity(btVector3(0, 0, 0));
        // Bullet derives a kinematic body's velocity from the difference between this transform
        // and the current one; equal, they give zero.
        k.body->setInterpolationWorldTransform(k.body->getWorldTransform());
        k.body->forceActivationState(ISLAND_SLEEPING);
    }
}

// The layer must be from 0 to 31, as it is both an index into the masks and a bit position.
void PhysicsWorld::AddBody(btRigidBody& body, int layer, float mass, const btVector3& inertia, Owner* owner) {
    body.setUserIndex(static_cast<int>(bodies_.size()));
    bodies_.push_back({&body, layer, mass, inertia, owner});
    bool kinematic = body.isKinematicObject();
    if (mass > 0 && !kinematic) {
        // The mass is set before the body joins, because Bullet decides on joining whether the
        // body is one it moves.
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        body.setCcdMotionThreshold(settings_.ccdMotionThreshold);
        body.setCcdSweptSphereRadius(settings_.ccdSweptSphereRadius);
        body.setDamping(0, settings_.angularDamping);
    }
    world_->addRigidBody(&body, 1 << layer, layerMasks_[layer]);
    if (kinematic) {
        kinematics_.push_back({&body, body.getWorldTransform(), body.getWorldTransform(), false});
    } else if (mass > 0) {
        body.setGravity(world_->getGravity());
        sleeping_->Add(body, mass, inertia);
    }
}

void PhysicsWorld::RemoveBody(btRigidBody& body) {
    if (!Contains(body)) return;
    // Neighbours are woken first, while the contacts that lead to them still exist; leaving the
    // world drops them.
    if (body.hasContactResponse()) sleeping_->WakeTouching(body, *dispatcher_);
    sleeping_->Remove(body);
    triggers_.Forget(&body);
    RemoveListed(body);
    world_->removeRigidBody(&body);
    int index = body.getUserIndex();
    // The last body fills the gap: removing index 1 of five moves the body at 4 to 1. If the
    // removed body is itself the last, it gets its own index again, so the -1 must be written
    // after this.
    bodies_[index] = bodies_.back();
    bodies_[index].body->setUserIndex(index);
    bodies_.pop_back();
    body.setUserIndex(-1);
}

void PhysicsWorld::RemoveListed(const btRigidBody& body) {
    sleeping_->Release(body);
    kinematics_.erase(std::remove_if(kinematics_.begin(), kinematics_.end(),
                                     [&](const Kinematic& k) { return k.body == &body; }),
                      kinematics_.end());
    forces_.erase(std::remove_if(forces_.begin(), forces_.end(), [&](const Force& f) { return f.body == &body; }),
                  forces_.end());
}

// The pointer is compared too, since an index in range may have been given by another world.
bool PhysicsWorld::Contains(const btRigidBody& body) const {
    int i = body.getUserIndex();
    return i >= 0 && i < static_cast<int>(bodies_.size()) && bodies_[i].body == &body;
}

// Only for a body that Contains accepts; the index is not checked here.
PhysicsWorld::Slot& PhysicsWorld::SlotOf(const btRigidBody& body) { return bodies_[body.getUserIndex()]; }

void PhysicsWorld::Reinsert(btRigidBody& body) {
    Slot& s = SlotOf(body);
    // Leaving the world drops the body's contacts, and a frozen body gets no new ones from the
    // bodies that hold it up: it would hang where it is when they go. Awake, it joins with its
    // mass and freezes again once its contacts are back.
    sleeping_->Wake(body);
    world_->removeRigidBody(&body);
    world_->addRigidBody(&body, 1 << s.layer, layerMasks_[s.layer]);
}

void PhysicsWorld::SetLayer(btRigidBody& body, int layer) {
    if (!Contains(body)) return;
    SlotOf(body).layer = layer;
    Reinsert(body);
}

void PhysicsWorld::SetKinematic(btRigidBody& body, bool kinematic) {
    // Whether the world moves it as a kinematic body, not Bullet's flag: a medal carried asleep on
    // the shelf has that flag too, yet is still one of the bodies the game made dynamic.
    if (!Contains(body) || (FindKinematic(body) != nullptr) == kinematic) return;
    Slot& s = SlotOf(body);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    if (kinematic) {
        sleeping_->Remove(body);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.forceActivationState(ISLAND_SLEEPING);
        kinematics_.push_back({&body, body.getWorldTransform(), body.getWorldTransform(), false});
        return;
    }
    RemoveListed(body);
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    MakeDynamic(s);
}

// Used for a body that stops being kinematic and for a new mass. The mass is set before gravity,
// which Bullet turns into a weight with it.
void PhysicsWorld::MakeDynamic(Slot& s) {
    btRigidBody& body = *s.body;
    body.setMassProps(s.mass, s.inertia);
    body.updateInertiaTensor();
    body.setGravity(world_->getGravity());
    body.setCcdMotionThreshold(settings_.ccdMotionThreshold);
    body.setCcdSweptSphereRadius(settings_.ccdSweptSphereRadius);
    body.setDamping(0, settings_.angularDamping);
    world_->KeepMoving(body);
    sleeping_->Add(body, s.mass, s.inertia);
}

void PhysicsWorld::SetMass(btRigidBody& body, float mass, const btVector3& inertia) {
    if (!Contains(body)) return;
    Slot& s = SlotOf(body);
    // Kept for a kinematic body as well, which gets the new mass when SetKinematic makes it
    // dynamic.
    s.mass = mass;
    s.inertia = inertia;
    if (!sleeping_->Contains(body)) return;
    sleeping_->Remove(body);
    MakeDynamic(s);
}

PhysicsWorld::Kinematic* PhysicsWorld::FindKinematic(const btRigidBody& body) {
    for (Kinematic& k : kinematics_) {
        if (k.body == &body) return &k;
    }
    return nullptr;
}

// A second call before the step replaces the target. The body must be active, as Bullet derives no
// velocity for a sleeping kinematic body.
void PhysicsWorld::MoveKinematic(btRigidBody& body, const btTransform& target) {
    Kinematic* k = FindKinematic(body);
    if (!k) return;
    k->from = body.getWorldTransform();
    k->to = target;
    k->moving = true;
    body.forceActivationState(ACTIVE_TAG);
}

void PhysicsWorld::Teleport(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.setCenterOfMassTransform(pose);
    if (Kinematic* k = FindKinematic(body)) {
        // A move still pending would otherwise pull the body back towards its old path in the next
        // step.
        k->from = k->to = pose;
        sleeping_->Release(body);
    }
    if (!Contains(body)) return;
    // The contacts are still those of the old place, so this wakes what the body was touching
    // before it left.
    if (body.hasContactResponse()) sleeping_->WakeTouching(body, *dispatcher_);
    sleeping_->Wake(body);
    world_->updateSingleAabb(&body);
}

void PhysicsWorld::AddForce(btRigidBody& body, const btVector3& force, const btVector3& torque) {
    if (!sleeping_->Contains(body)) return;
    sleeping_->Wake(body);
    // One entry per body: forces of 2 and 3 along the same axis act as 5 through the step.
    for (Force& f : forces_) {
        if (f.body == &body) {
            f.force += force;
            f.torque += torque;
            return;
        }
    }
    forces_.push_back({&body, force, torque});
}

void PhysicsWorld::Wake(btRigidBody& body) { sleeping_->Wake(body); }

bool PhysicsWorld::IsSleeping(const btRigidBody& body) const {
    // Contact sleeping decides for the bodies it holds; for the rest Bullet's activation state
    // does.
    if (sleeping_->Contains(body)) return sleeping_->IsFrozen(body);
    return body.getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Bullet lets a pair meet only if each body's mask accepts the other's layer, so both rows
    // change: for layers 1 and 3, bit 3 of row 1 and bit 1 of row 3.
    auto set = [&](int row, int col) {
        if (collide) {
            layerMasks_[row] |= 1 << col;
        } else {
            layerMasks_[row] &= ~(1 << col);
        }
    };
    set(a, b);
    set(b, a);
    for (Slot& s : bodies_) {
        // Bullet takes the mask when a body joins, so bodies already in the world have to leave
        // and join again, which also wakes them.
        if (s.layer == a || s.layer == b) Reinsert(*s.body);
    }
}

bool PhysicsWorld::LayersCollide(int a, int b) const { return (layerMasks_[a] >> b) & 1; }

void PhysicsWorld::SetTriggerHandler(std::function<void(const TriggerTracker::Event&)> handler) {
    triggerHandler_ = std::move(handler);
}

btDiscreteDynamicsWorld& PhysicsWorld::world() { return *world_; }

int PhysicsWorld::frozenCount() const { return sleeping_->frozenCount(); }

long long PhysicsWorld::fallbackCount() const { return medalCollision_->fallbackCount(); }

}  // namespace medal
