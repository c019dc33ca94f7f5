#include "platform/physics/ContactSleeping.h"

#include <btBulletDynamicsCommon.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/physics/PhysicsSettings.h"

namespace medal {

namespace {

btVector3 VelocityAt(const btRigidBody& body, const btVector3& at) {
    return body.getLinearVelocity() + body.getAngularVelocity().cross(at - body.getCenterOfMassPosition());
}

}  // namespace

ContactSleeping::ContactSleeping(const PhysicsSettings& settings) : settings_(settings) {}

void ContactSleeping::Add(btRigidBody& body, btScalar mass, const btVector3& inertia) {
    body.setUserIndex3(static_cast<int>(records_.size()));
    records_.push_back({&body, mass, inertia, 0, false, false, nullptr, nullptr});
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void ContactSleeping::Remove(btRigidBody& body) {
    Record* r = Find(&body);
    if (!r) {
        // A carrier leaving the world: nothing may ride on it any more.
        for (Record& other : records_) {
            if (other.carrier == &body) other.carrier = nullptr;
            if (other.lastCarrier == &body) other.lastCarrier = nullptr;
        }
        return;
    }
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

void ContactSleeping::WakeTouching(const btCollisionObject& body, btDispatcher& dispatcher) {
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btCollisionObject* other = m->getBody0() == &body ? m->getBody1()
                                         : m->getBody1() == &body ? m->getBody0()
                                                                  : nullptr;
        Record* r = other ? Find(other) : nullptr;
        if (r && r->frozen) Thaw(*r);
    }
}

ContactSleeping::Record* ContactSleeping::Find(const btCollisionObject* object) {
    int i = object->getUserIndex3();
    if (i < 0 || i >= static_cast<int>(records_.size()) || records_[i].body != object) return nullptr;
    return &records_[i];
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

void ContactSleeping::Thaw(Record& r) {
    btRigidBody& b = *r.body;
    b.setMassProps(r.mass, r.inertia);
    b.updateInertiaTensor();
    b.forceActivationState(DISABLE_DEACTIVATION);
    b.setDeactivationTime(0);
    r.stillTime = 0;
    r.frozen = false;
    --frozen_;
}

void ContactSleeping::Ride(Record& r, btScalar dt) {
    btRigidBody& b = *r.body;
    const btRigidBody& carrier = *r.carrier;
    btVector3 v = VelocityAt(carrier, b.getCenterOfMassPosition());
    const btVector3& w = carrier.getAngularVelocity();
    btTransform pose;
    btTransformUtil::integrateTransform(b.getWorldTransform(), v, w, dt, pose);
    b.setWorldTransform(pose);
    b.setInterpolationWorldTransform(pose);
    // Its velocity is the carrier's, which it keeps when it wakes. Active, its contacts with the
    // frozen bodies it is carried past are still found, and its pose reaches its owner.
    b.setLinearVelocity(v);
    b.setAngularVelocity(w);
    if (b.getActivationState() != DISABLE_DEACTIVATION) b.forceActivationState(DISABLE_DEACTIVATION);
}

void ContactSleeping::FindCarrier(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
                                  bool selfIsBody0, const btVector3& up) {
    const btRigidBody* o = btRigidBody::upcast(&other);
    if (self.carrier || !o || !o->hasContactResponse() || !self.body->hasContactResponse()) return;
    const btRigidBody* carrier = nullptr;
    if (o->isKinematicObject()) {
        if (o->isActive()) carrier = o;
    } else if (const Record* r = Find(o)) {
        carrier = r->lastCarrier;
    }
    if (!carrier) return;
    for (int k = 0, n = m.getNumContacts(); k < n; ++k) {
        const btManifoldPoint& p = m.getContactPoint(k);
        btVector3 towardSelf = selfIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        if (towardSelf.dot(up) > settings_.supportCos && p.getDistance() < settings_.supportGap) {
            self.carrier = carrier;
            return;
        }
    }
}

void ContactSleeping::Judge(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
                            bool selfIsBody0, const btVector3& up) {
    const btRigidBody* o = btRigidBody::upcast(&other);
    // Triggers push nothing.
    if (!o || !o->hasContactResponse() || !self.body->hasContactResponse()) return;
    const PhysicsSettings& s = settings_;
    if (self.frozen && self.carrier) {
        const Record* r = Find(o);
        if (o == self.carrier || (r && r->frozen && r->carrier == self.carrier)) return;
        // Carried into a body that does not ride along: it must meet it as a body with mass.
        for (int k = 0, n = m.getNumContacts(); k < n; ++k) {
            if (m.getContactPoint(k).getDistance() < s.supportGap) {
                Thaw(self);
                return;
            }
        }
        return;
    }
    // Static bodies, frozen ones among them, never move; a frozen body carried against this one
    // wakes itself.
    if (o->isStaticObject() && !o->isKinematicObject()) return;
    bool kinematic = o->isKinematicObject();
    bool fast = !kinematic && (o->getAngularVelocity() - self.body->getAngularVelocity()).length2() >
                                  s.wakeAngularSpeed * s.wakeAngularSpeed;
    for (int k = 0, n = m.getNumContacts(); k < n && !fast; ++k) {
        const btManifoldPoint& p = m.getContactPoint(k);
        btVector3 towardSelf = selfIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB;
        const btVector3& at = selfIsBody0 ? p.m_positionWorldOnB : p.m_positionWorldOnA;
        btVector3 relative = VelocityAt(*o, at) - VelocityAt(*self.body, at);
        bool supports = towardSelf.dot(up) > s.supportCos;
        if (kinematic) {
            // Lying on it, a body is carried and only a push up into it counts; a kinematic body
            // sliding against it any other way, tangentially too, drags it along.
            fast = supports ? VelocityAt(*o, at).dot(towardSelf) > s.kinematicWakeSpeed
                            : relative.length2() > s.kinematicWakeSpeed * s.kinematicWakeSpeed;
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

void ContactSleeping::Update(btDispatcher& dispatcher, btScalar dt, const btVector3& up) {
    for (Record& r : records_) {
        r.touchedFast = false;
        r.lastCarrier = r.carrier;
        r.carrier = nullptr;
    }
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (Record* a = Find(m->getBody0())) FindCarrier(*a, *m->getBody1(), *m, true, up);
        if (Record* b = Find(m->getBody1())) FindCarrier(*b, *m->getBody0(), *m, false, up);
    }
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (Record* a = Find(m->getBody0())) Judge(*a, *m->getBody1(), *m, true, up);
        if (Record* b = Find(m->getBody1())) Judge(*b, *m->getBody0(), *m, false, up);
    }
    const PhysicsSettings& s = settings_;
    for (Record& r : records_) {
        btRigidBody& b = *r.body;
        if (r.frozen) {
            if (r.carrier) {
                Ride(r, dt);
            } else if (b.getActivationState() != ISLAND_SLEEPING) {
                // Its carrier has stopped or gone from under it: it lies where it is.
                b.setLinearVelocity(btVector3(0, 0, 0));
                b.setAngularVelocity(btVector3(0, 0, 0));
                b.forceActivationState(ISLAND_SLEEPING);
            }
            continue;
        }
        // On a carrier, a body is still when it moves with it.
        btVector3 v = b.getLinearVelocity(), w = b.getAngularVelocity();
        if (r.carrier) {
            v -= VelocityAt(*r.carrier, b.getCenterOfMassPosition());
            w -= r.carrier->getAngularVelocity();
        }
        bool still = !r.touchedFast && v.length2() < s.sleepLinearSpeed * s.sleepLinearSpeed &&
                     w.length2() < s.sleepAngularSpeed * s.sleepAngularSpeed;
        r.stillTime = still ? r.stillTime + dt : 0;
        if (r.stillTime < s.sleepDelay) continue;
        Freeze(r);
        if (r.carrier) Ride(r, 0);
    }
}

}  // namespace medal
