#include "platform/physics/ContactSleeping.h"

#include <btBulletDynamicsCommon.h>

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
    records_.push_back({&body, mass, inertia, 0, false, false});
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

void ContactSleeping::Judge(Record& self, const btCollisionObject& other, const btPersistentManifold& m,
                            bool selfIsBody0, const btVector3& up) {
    const btRigidBody* o = btRigidBody::upcast(&other);
    // Static bodies, frozen ones among them, never move; triggers push nothing.
    if (!o || (o->isStaticObject() && !o->isKinematicObject()) || !o->hasContactResponse() ||
        !self.body->hasContactResponse()) {
        return;
    }
    const PhysicsSettings& s = settings_;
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

void ContactSleeping::Update(btDispatcher& dispatcher, btScalar dt, const btVector3& up) {
    for (Record& r : records_) r.touchedFast = false;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        if (Record* a = Find(m->getBody0())) Judge(*a, *m->getBody1(), *m, true, up);
        if (Record* b = Find(m->getBody1())) Judge(*b, *m->getBody0(), *m, false, up);
    }
    const PhysicsSettings& s = settings_;
    for (Record& r : records_) {
        if (r.frozen) continue;
        const btRigidBody& b = *r.body;
        bool still = !r.touchedFast &&
                     b.getLinearVelocity().length2() < s.sleepLinearSpeed * s.sleepLinearSpeed &&
                     b.getAngularVelocity().length2() < s.sleepAngularSpeed * s.sleepAngularSpeed;
        r.stillTime = still ? r.stillTime + dt : 0;
        if (r.stillTime >= s.sleepDelay) Freeze(r);
    }
}

}  // namespace medal
