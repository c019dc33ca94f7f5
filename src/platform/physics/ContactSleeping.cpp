#include "platform/physics/ContactSleeping.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {

namespace {

btVector3 VelocityAt(const btRigidBody& body, const btVector3& at) {
    return body.getVelocityInLocalPoint(at - body.getCenterOfMassPosition());
}

bool Slow(const btVector3& linear, const btVector3& angular, const PhysicsSettings& s) {
    return linear.length2() < s.sleepLinearSpeed * s.sleepLinearSpeed &&
           angular.length2() < s.sleepAngularSpeed * s.sleepAngularSpeed;
}

// A static body Bullet keeps asleep: one of the table's, or a frozen medal (a medal under this
// policy sleeps only when frozen, and a carried one is kinematic). Judge leaves a frozen medal
// against such a body as it was.
bool LiesStill(const btCollisionObject& body) {
    return body.getActivationState() == ISLAND_SLEEPING && body.isStaticObject() && !body.isKinematicObject();
}

void SetPose(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    // Bullet takes a kinematic body's pose from its motion state, if it has one.
    if (btMotionState* state = body.getMotionState()) state->setWorldTransform(pose);
}

}  // namespace

ContactSleeping::ContactSleeping(const PhysicsSettings& settings) : settings_(settings) {}

void ContactSleeping::Add(btRigidBody& body, btScalar mass, const btVector3& inertia) {
    body.setUserIndex3(static_cast<int>(records_.size()));
    records_.push_back({&body, mass, inertia, 0, false, false, nullptr, btVector3(0, 0, 0), nullptr, nullptr, false});
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void ContactSleeping::Remove(btRigidBody& body) {
    Record* r = Find(&body);
    if (!r) return;
    if (r->frozen) Thaw(*r);
    int index = body.getUserIndex3();
    records_[index] = records_.back();
    records_[index].body->setUserIndex3(index);
    records_.pop_back();
    body.setUserIndex3(-1);
}

bool ContactSleeping::Contains(const btRigidBody& body) const {
    int i = body.getUserIndex3();
    return i >= 0 && i < static_cast<int>(records_.size()) && records_[i].body == &body;
}

void ContactSleeping::Wake(btRigidBody& body) {
    Record* r = Find(&body);
    if (r && r->frozen) Thaw(*r);
    if (r) r->stillTime = 0;
}

bool ContactSleeping::IsFrozen(const btRigidBody& body) const {
    return Contains(body) && records_[body.getUserIndex3()].frozen;
}

void ContactSleeping::WakeTouching(const btCollisionObject& body, const MedalDispatcher& dispatcher) {
    const MedalDispatcher::ManifoldEntry* entries = dispatcher.manifoldEntries();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const MedalDispatcher::ManifoldEntry& e = entries[i];
        const btCollisionObject* other = e.body0 == &body ? e.body1 : e.body1 == &body ? e.body0 : nullptr;
        if (!other || !e.mayTouch || dispatcher.getManifoldByIndexInternal(i)->getNumContacts() == 0) continue;
        Record* r = Find(other);
        if (r && r->frozen) Thaw(*r);
    }
}

ContactSleeping::Record* ContactSleeping::Find(const btCollisionObject* object) {
    return const_cast<Record*>(static_cast<const ContactSleeping*>(this)->Find(object));
}

const ContactSleeping::Record* ContactSleeping::Find(const btCollisionObject* object) const {
    int i = object->getUserIndex3();
    if (i < 0 || i >= static_cast<int>(records_.size()) || records_[i].body != object) return nullptr;
    return &records_[i];
}

bool ContactSleeping::RideTogether(const btCollisionObject& a, const btCollisionObject& b) const {
    // A carried body is kinematic, and so is a carrier: the flags, which the dispatcher has just
    // read, answer for most pairs without the records.
    if (!a.isKinematicObject() && !b.isKinematicObject()) return false;
    const Record* ra = Find(&a);
    const Record* rb = Find(&b);
    const btRigidBody* ca = ra ? ra->carrier : nullptr;
    const btRigidBody* cb = rb ? rb->carrier : nullptr;
    if (ca) return ca == cb || ca == &b;
    return cb && cb == &a;
}

void ContactSleeping::Freeze(Record& r) {
    btRigidBody& b = *r.body;
    b.setLinearVelocity(btVector3(0, 0, 0));
    b.setAngularVelocity(btVector3(0, 0, 0));
    b.setMassProps(0, btVector3(0, 0, 0));
    b.updateInertiaTensor();
    b.forceActivationState(ISLAND_SLEEPING);
    r.frozen = true;
    ++frozen_;
}

void ContactSleeping::Carry(Record& r, const btRigidBody& carrier) {
    btRigidBody& b = *r.body;
    r.carrierVelocity = VelocityAt(carrier, b.getCenterOfMassPosition());
    b.setLinearVelocity(r.carrierVelocity);
    b.setAngularVelocity(carrier.getAngularVelocity());
    b.setMassProps(0, btVector3(0, 0, 0));
    b.updateInertiaTensor();
    // Kinematic, so that the solver gives it its velocity against what it touches, and it stays
    // active, so that its pairs with still bodies are still found as it moves into them.
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    b.setInterpolationWorldTransform(b.getWorldTransform());
    r.carrier = &carrier;
    r.frozen = true;
    ++frozen_;
}

void ContactSleeping::Thaw(Record& r) {
    btRigidBody& b = *r.body;
    if (r.carrier) {
        // It goes on at the carrier's velocity, which it has.
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        r.carrier = nullptr;
    }
    b.setMassProps(r.mass, r.inertia);
    b.updateInertiaTensor();
    b.forceActivationState(DISABLE_DEACTIVATION);
    b.setDeactivationTime(0);
    r.stillTime = 0;
    r.frozen = false;
    r.support = r.lastSupport = nullptr;
    --frozen_;
}

void ContactSleeping::MoveCarried(const btRigidBody& carrier, const btTransform& delta) {
    for (Record& r : records_) {
        if (r.carrier == &carrier) SetPose(*r.body, delta * r.body->getWorldTransform());
    }
}

void ContactSleeping::Settle(const btRigidBody& carrier) {
    for (Record& r : records_) {
        if (r.carrier != &carrier) continue;
        btRigidBody& b = *r.body;
        b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
        b.setInterpolationWorldTransform(b.getWorldTransform());
        b.forceActivationState(ISLAND_SLEEPING);
        r.carrier = nullptr;
    }
}

void ContactSleeping::Release(const btRigidBody& carrier) {
    for (Record& r : records_) {
        if (r.carrier == &carrier) Thaw(r);
    }
}

const btRigidBody* ContactSleeping::MovingFrame(const btRigidBody& body) {
    if (const Record* r = Find(&body)) return r->carrier;
    // A kinematic body is active only while it moves.
    return body.isKinematicObject() && body.isActive() ? &body : nullptr;
}

bool ContactSleeping::StillRelativeTo(const btRigidBody& body, const btRigidBody& frame, const PhysicsSettings& s) {
    return Slow(body.getLinearVelocity() - VelocityAt(frame, body.getCenterOfMassPosition()),
                body.getAngularVelocity() - frame.getAngularVelocity(), s);
}

void ContactSleeping::JudgeStill(Record& self, const btRigidBody& other, const btPersistentManifold& m,
                                 bool selfIsBody0) {
    const PhysicsSettings& s = settings_;
    for (int k = 0, n = m.getNumContacts(); k < n; ++k) {
        const btManifoldPoint& p = m.getContactPoint(k);
        const btVector3& at = selfIsBody0 ? p.m_positionWorldOnB : p.m_positionWorldOnA;
        btVector3 relative = VelocityAt(other, at) - VelocityAt(*self.body, at);
        // It would push through what it meets, as a kinematic body does: any motion against it counts.
        if (relative.length2() > s.kinematicWakeSpeed * s.kinematicWakeSpeed || p.getDistance() < -s.wakePenetration) {
            Thaw(self);
            return;
        }
    }
}

void ContactSleeping::Judge(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
                            bool selfIsBody0, const btVector3& up) {
    const btRigidBody* o = btRigidBody::upcast(&other);
    // Triggers push nothing.
    if (!o || !o->hasContactResponse() || !self.body->hasContactResponse()) return;
    if (self.carrier) {
        // Nothing between it and what moves with it changes.
        if (o == self.carrier || MovingFrame(*o) == self.carrier) return;
        // Still bodies and other kinematic ones move against its carrier. An awake body is judged
        // below as a frozen body judges one: with the carrier, the carried body is a frozen one.
        if (o->isStaticOrKinematicObject()) {
            JudgeStill(self, *o, m, selfIsBody0);
            return;
        }
    } else if (o->isStaticObject() && !o->isKinematicObject()) {
        // Static bodies, frozen ones among them, never move, but what touches one cannot ride a carrier.
        self.mixedSupport = self.mixedSupport || !self.frozen;
        return;
    }
    const PhysicsSettings& s = settings_;
    const btRigidBody* frame = MovingFrame(*o);
    // A carried body is judged as the moving body it stands for, not as the kinematic one it is.
    bool kinematic = o->isKinematicObject() && !Find(o);
    bool fast = !kinematic && (o->getAngularVelocity() - self.body->getAngularVelocity()).length2() >
                                  s.wakeAngularSpeed * s.wakeAngularSpeed;
    for (int k = 0, n = m.getNumContacts(); k < n && !fast; ++k) {
        const btManifoldPoint& p = m.getContactPoint(k);
        btVector3 towardSelf = selfIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        const btVector3& at = selfIsBody0 ? p.m_positionWorldOnB : p.m_positionWorldOnA;
        btVector3 relative = VelocityAt(*o, at) - VelocityAt(*self.body, at);
        bool supports = towardSelf.dot(up) > s.supportCos;
        if (frame && supports && !self.frozen) {
            // It stands on something that moves: it may ride it, and is judged still against it.
            if (self.support && self.support != frame) self.mixedSupport = true;
            self.support = frame;
            fast = relative.length2() > s.wakeLinearSpeed * s.wakeLinearSpeed;
        } else if (kinematic) {
            // Any motion at the contact counts, along the face too: a still medal the shelf slides
            // under must ride it, and one it slides past is dragged.
            fast = relative.length2() > s.kinematicWakeSpeed * s.kinematicWakeSpeed;
        } else {
            fast = relative.length2() > s.wakeLinearSpeed * s.wakeLinearSpeed;
            if (!fast && self.frozen) {
                bool moving = relative.length2() > s.sleepLinearSpeed * s.sleepLinearSpeed;
                fast = p.getDistance() < -s.wakePenetration || (supports && moving);
            }
        }
        // What it rested on has gone from under it.
        fast = fast || (self.frozen && supports && p.getDistance() > s.supportGap);
    }
    if (!fast) return;
    if (self.frozen) {
        Thaw(self);
    } else {
        self.touchedFast = true;
    }
}

void ContactSleeping::Update(const MedalDispatcher& dispatcher, btScalar dt, const btVector3& gravity) {
    btVector3 up = gravity.fuzzyZero() ? btVector3(0, 1, 0) : -gravity.normalized();
    for (Record& r : records_) {
        r.touchedFast = false;
        r.lastSupport = r.support;
        r.support = nullptr;
        r.mixedSupport = false;
    }
    // Two bodies lying still, frozen medals or the table, judge nothing of each other, and most
    // manifolds of a pile are such or known to be empty: the entries tell both without the
    // manifold being read.
    const MedalDispatcher::ManifoldEntry* entries = dispatcher.manifoldEntries();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const MedalDispatcher::ManifoldEntry& e = entries[i];
        if (!e.mayTouch || (LiesStill(*e.body0) && LiesStill(*e.body1))) continue;
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (Record* a = Find(e.body0)) Judge(*a, *e.body1, *m, true, up);
        if (Record* b = Find(e.body1)) Judge(*b, *e.body0, *m, false, up);
    }
    const PhysicsSettings& s = settings_;
    for (Record& r : records_) {
        if (r.carrier) {
            // Friction holds it on a carrier that changes speed by at most friction x g per second.
            btVector3 v = VelocityAt(*r.carrier, r.body->getCenterOfMassPosition());
            btScalar hold = r.body->getFriction() * r.carrier->getFriction() * gravity.length() * dt;
            if ((v - r.carrierVelocity).length2() > hold * hold) {
                Thaw(r);
            } else {
                r.carrierVelocity = v;
            }
            continue;
        }
        if (r.frozen) continue;
        const btRigidBody& b = *r.body;
        // On a moving carrier it never lies still; it rides once it is still against the carrier.
        bool still = !r.touchedFast && (r.support ? !r.mixedSupport && r.support == r.lastSupport &&
                                                        StillRelativeTo(b, *r.support, s)
                                                  : Slow(b.getLinearVelocity(), b.getAngularVelocity(), s));
        r.stillTime = still ? r.stillTime + dt : 0;
        if (r.stillTime < s.sleepDelay) continue;
        if (r.support) {
            Carry(r, *r.support);
        } else {
            Freeze(r);
        }
    }
}

}  // namespace medal
