#include "platform/physics/MedalDynamicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/MedalContactAlgorithm.h"
#include "platform/physics/MedalDispatcher.h"

namespace medal {

namespace {

// Halvings of the shortened step when the estimate still ends too deep (rotation is not linear).
constexpr int kShortenRetries = 3;
// A turn smaller than this (rad) in a substep moves no rim by a threshold's worth: 0.05 rad is
// 2.3 mm at a medal's rim, and a medal at rest turns less than 0.01.
constexpr btScalar kStillAngle = btScalar(0.05);
// Fast medals (and their swept contacts) the arrays have room for from the start: a burst of shots
// or a pour from the hopper. A substep with more than any before would otherwise allocate.
constexpr int kFastRoom = 64;

// Fast as Bullet's sweep counts it (moving more than its threshold in the substep), but by the
// motion before the solver and with the rim's turn counted: a medal landing on its rim keeps its
// centre slow and spins flat. Before integration a body's interpolation pose is still where its
// velocity at the start of the substep would take it.
bool IsFast(const btRigidBody& body) {
    btScalar threshold = btSqrt(body.getCcdSquareMotionThreshold());
    if (threshold <= 0) return false;
    const btTransform& from = body.getWorldTransform();
    const btTransform& to = body.getInterpolationWorldTransform();
    btScalar shift = (to.getOrigin() - from.getOrigin()).length();
    if (shift > threshold) return true;
    // The turn's angle from the trace of the relative rotation: 3 - trace is about angle^2.
    btScalar trace = 0;
    for (int c = 0; c < 3; ++c) trace += to.getBasis().getColumn(c).dot(from.getBasis().getColumn(c));
    btScalar angle = btSqrt(btMax(btScalar(0), 3 - trace));
    if (angle < kStillAngle) return false;
    btVector3 center;
    btScalar radius;
    body.getCollisionShape()->getBoundingSphere(center, radius);
    return shift + angle * radius > threshold;
}

}  // namespace

MedalDynamicsWorld::MedalDynamicsWorld(MedalDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                                       btConstraintSolver* solver, btCollisionConfiguration* configuration,
                                       const PhysicsSettings& settings)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), settings_(settings),
      dispatcher_(*dispatcher) {
    m_predictiveManifolds.reserve(kFastRoom);
    fast_.reserve(kFastRoom);
    manifolds_.reserve(kFastRoom);
}

void MedalDynamicsWorld::KeepMoving(btRigidBody& body) {
    if (m_nonStaticRigidBodies.findLinearSearch(&body) == m_nonStaticRigidBodies.size()) {
        m_nonStaticRigidBodies.push_back(&body);
    }
}

void MedalDynamicsWorld::createPredictiveContacts(btScalar timeStep) {
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) m_dispatcher1->releaseManifold(m_predictiveManifolds[i]);
    m_predictiveManifolds.resizeNoInitialize(0);
    if (m_nonStaticRigidBodies.size() > 0) {
        createPredictiveContactsInternal(&m_nonStaticRigidBodies[0], m_nonStaticRigidBodies.size(), timeStep);
    }
}

void MedalDynamicsWorld::FindFastBodies(btScalar timeStep) {
    fast_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (!body->isActive() || body->isStaticOrKinematicObject() || !body->hasContactResponse()) continue;
        if (!IsFast(*body)) continue;
        Fast f{body, btTransform::getIdentity(), 1, false, body->getLinearVelocity(), body->getAngularVelocity()};
        body->predictIntegratedTransform(timeStep, f.end);
        body->setUserIndex2(static_cast<int>(fast_.size()));
        fast_.push_back(f);
    }
}

MedalDynamicsWorld::Fast* MedalDynamicsWorld::FindFast(const btCollisionObject* object) {
    int i = object->getUserIndex2();
    return i >= 0 && i < static_cast<int>(fast_.size()) && fast_[i].body == object ? &fast_[i] : nullptr;
}

void MedalDynamicsWorld::CollectFastManifolds() {
    manifolds_.resizeNoInitialize(0);
    fastBodies_.Reset(static_cast<int>(fast_.size()));
    for (const Fast& f : fast_) fastBodies_.Insert(f.body);
    const MedalDispatcher::ManifoldEntry* entries = dispatcher_.manifoldEntries();
    for (int i = 0, n = dispatcher_.getNumManifolds(); i < n; ++i) {
        const MedalDispatcher::ManifoldEntry& e = entries[i];
        if (e.mayTouch && (fastBodies_.Contains(e.body0) || fastBodies_.Contains(e.body1))) {
            manifolds_.push_back(dispatcher_.getManifoldByIndexInternal(i));
        }
    }
}

void MedalDynamicsWorld::Shorten(Fast& fast, const btCollisionObject& other, btScalar timeStep) {
    const Fast* otherFast = FindFast(&other);
    const btTransform& otherEnd = otherFast ? otherFast->end : other.getWorldTransform();
    const btCollisionObject& self = *fast.body;
    const btScalar allowed = getDispatchInfo().m_allowedCcdPenetration;
    btScalar end = 0, now = 0;
    if (!MedalContactAlgorithm::Overlap(self, fast.end, other, otherEnd, settings_, end) || end <= allowed) return;
    MedalContactAlgorithm::Overlap(self, self.getWorldTransform(), other, other.getWorldTransform(), settings_, now);
    if (now >= allowed) return;  // already in: the solver's position correction has it
    btScalar fraction = (allowed - now) / (end - now);
    for (int i = 0; i < kShortenRetries; ++i) {
        btTransform pose;
        fast.body->predictIntegratedTransform(timeStep * fraction, pose);
        btScalar depth = 0;
        MedalContactAlgorithm::Overlap(self, pose, other, otherEnd, settings_, depth);
        if (depth <= allowed) break;
        fraction *= btScalar(0.5);
    }
    fast.fraction = btMin(fast.fraction, fraction);
}

void MedalDynamicsWorld::integrateTransforms(btScalar timeStep) {
    const btScalar allowed = getDispatchInfo().m_allowedCcdPenetration;
    FindFastBodies(timeStep);
    if (fast_.empty()) {
        btDiscreteDynamicsWorld::integrateTransforms(timeStep);
        return;
    }
    CollectFastManifolds();
    for (int i = 0; i < manifolds_.size(); ++i) {
        const btPersistentManifold* m = manifolds_[i];
        // A pair with no point was out of reach of the motion the substep started with.
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Triggers stop nothing.
        if (!a->hasContactResponse() || !b->hasContactResponse()) continue;
        Fast* fa = FindFast(a);
        Fast* fb = FindFast(b);
        if (!fa && !fb) continue;
        // A body already pressed in deeper needs all its motion to get out: held back, it is
        // overrun by the shelf that presses it.
        bool pressed = false;
        for (int k = 0; k < m->getNumContacts() && !pressed; ++k) pressed = m->getContactPoint(k).getDistance() < -allowed;
        for (Fast* f : {fa, fb}) {
            if (f && pressed) f->pressed = true;
        }
        if (fa && !fa->pressed) Shorten(*fa, *b, timeStep);
        if (fb && !fb->pressed) Shorten(*fb, *a, timeStep);
    }
    // Bullet integrates the velocities: scaled down for this substep and then restored, so the
    // medal arrives at the contact with its speed and the next substep's solver takes that up.
    for (Fast& f : fast_) {
        if (f.pressed) f.fraction = 1;
        f.body->setLinearVelocity(f.linearVelocity * f.fraction);
        f.body->setAngularVelocity(f.angularVelocity * f.fraction);
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    for (const Fast& f : fast_) {
        f.body->setLinearVelocity(f.linearVelocity);
        f.body->setAngularVelocity(f.angularVelocity);
        f.body->setUserIndex2(-1);
    }
}

}  // namespace medal
