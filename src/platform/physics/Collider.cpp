/*
 * Gives a scene object its collision shape and carries physics events back to components. A
 * collider is either part of the nearest Rigidbody's shape, a static body of its own, or a sensor
 * riding on a Rigidbody. The last two roles share own_ and world_, and sensorOf_ tells which one
 * holds them. Enabling and disabling handle the static role, joining and leaving the sensor role.
 * DeliverTriggerEvent finds both colliders of an event through their bodies' user pointers and
 * calls the receivers.
 */
#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

Collider::Collider() = default;

Collider::~Collider() {
    // Takes own_ out of the world while it still exists, in whichever role it is there; the call
    // for the other role then removes nothing.
    LeaveAsSensor();
    RemoveStatic();
}

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &gameObject().transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) return rb;
    }
    return nullptr;
}

GameObject& Collider::bodyObject() const {
    // A pocket riding on a turning dish thus answers with its own object and tag, not the dish's.
    if (sensorOf_) return gameObject();
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->gameObject() : gameObject();
}

bool Collider::CompareTag(std::string_view tag) const { return bodyObject().CompareTag(tag); }

btCollisionShape& Collider::Shape() {
    // MakeShape is pure virtual in this class, so the constructor could not call it. The scale is
    // read once here, and scaling the object later does not change the shape.
    if (!shape_) {
        shape_ = MakeShape(gameObject().transform().lossyScale(), gameObject().scene().physics().settings().convexMargin);
        shape_->setUserPointer(this);
    }
    return *shape_;
}

btVector3 Collider::Inertia(float mass) {
    btVector3 inertia(0, 0, 0);
    Shape().calculateLocalInertia(mass, inertia);
    return inertia;
}

void Collider::OnEnable() {
    if (Rigidbody* rb = attachedRigidbody()) {
        // A pooled object coming back keeps the shape its body already has.
        if (!rb->Uses(*this)) rb->CollidersChanged();
        return;
    }
    AddStatic();
}

void Collider::OnDisable() {
    if (Rigidbody* rb = attachedRigidbody()) {
        // A body going inactive with its colliders leaves the world whole; a collider switched
        // off, or a child object holding one deactivated, changes the shape of a body that stays.
        if (rb->isActiveAndEnabled()) rb->CollidersChanged();
        return;
    }
    RemoveStatic();
}

btRigidBody& Collider::OwnBody() {
    if (!own_) {
        // Mass 0 makes the body static. It keeps a bare pointer to the shape, so shape_ must
        // outlive own_; declaring shape_ first in the class ensures that on destruction.
        own_ = std::make_unique<btRigidBody>(0, nullptr, &Shape());
        own_->setUserPointer(this);
    }
    return *own_;
}

void Collider::AddStatic() {
    btRigidBody& body = OwnBody();
    body.setFriction(friction);
    body.setRestitution(restitution);
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    SetReportsContacts(body, contactEvents && !isTrigger);
    Transform& t = gameObject().transform();
    placedPosition_ = t.position();
    placedRotation_ = t.rotation();
    // The centre offset turns with the object but is not scaled: an object at (1, 0, 0) turned 90
    // degrees about y, with center (1, 0, 0), puts the body at (1, 0, -1).
    body.setWorldTransform(ToBullet(placedPosition_, placedRotation_) * ToBullet(center, kIdentityRotation));
    world_ = &gameObject().scene().physics();
    world_->SetTriggerHandler(&DeliverTriggerEvent);
    world_->AddBody(body, gameObject().layer, 0, btVector3(0, 0, 0), this);
}

void Collider::RemoveStatic() {
    if (world_ && own_ && !sensorOf_) world_->RemoveBody(*own_);
    if (!sensorOf_) world_ = nullptr;
}

void Collider::JoinAsSensor(Rigidbody& body, const btTransform& offset) {
    sensorOffset_ = offset * ToBullet(center, kIdentityRotation);
    if (sensorOf_ == &body) return;
    LeaveAsSensor();
    btRigidBody& sensor = OwnBody();
    sensor.setCollisionFlags(sensor.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    SetReportsContacts(sensor, false);
    // The sensor overlaps its own body all the time: that pair is never looked at.
    sensor.setIgnoreCollisionCheck(&body.body(), true);
    // Both the current and the interpolation pose are set, because Bullet derives a kinematic
    // body's velocity from the difference; a stale one would read as a sudden jump.
    const btTransform pose = body.body().getWorldTransform() * sensorOffset_;
    sensor.setWorldTransform(pose);
    sensor.setInterpolationWorldTransform(pose);
    sensorOf_ = &body;
    world_ = &gameObject().scene().physics();
    world_->SetTriggerHandler(&DeliverTriggerEvent);
    world_->AddBody(sensor, gameObject().layer, 0, btVector3(0, 0, 0), nullptr);
}

void Collider::LeaveAsSensor() {
    if (!sensorOf_) return;
    // Needs world_ and sensorOf_, so both are cleared last. Lifting the ignore also leaves own_
    // with no reference to a body it no longer rides on.
    world_->RemoveBody(*own_);
    own_->setIgnoreCollisionCheck(&sensorOf_->body(), false);
    sensorOf_ = nullptr;
    world_ = nullptr;
}

void Collider::FollowBody(const btTransform& bodyPose, bool smooth) {
    if (!sensorOf_) return;
    const btTransform pose = bodyPose * sensorOffset_;
    if (smooth) {
        world_->MoveKinematic(*own_, pose);
    } else {
        world_->Teleport(*own_, pose);
    }
}

void Collider::BeforePhysicsStep() {
    // A static collider moved by game code (a tilting edge) is put where its object now is.
    Transform& t = gameObject().transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    // The comparison is exact, so an object left alone costs no teleport and the smallest move
    // causes one.
    if (p == placedPosition_ && q == placedRotation_) return;
    placedPosition_ = p;
    placedRotation_ = q;
    world_->Teleport(*own_, ToBullet(p, q) * ToBullet(center, kIdentityRotation));
}

void SetReportsContacts(btCollisionObject& body, bool reports) {
    const int flags = body.getCollisionFlags() & ~kReportsContactsFlag;
    body.setCollisionFlags(reports ? flags | kReportsContactsFlag : flags);
}

namespace {

Collider* ColliderOf(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }

// The body's object first, then the collider's own when it is another (a child shape).
template <class Fn>
void ForEachReceiver(Collider& to, Fn&& fn) {
    GameObject& body = to.bodyObject();
    GameObject& own = to.gameObject();
    for (GameObject* o : {&body, &own}) {
        // Walks by index and reads the size again on each pass, because a callback that adds a
        // component could invalidate iterators. A child shape's event reaches two objects, a lone
        // collider's only one.
        const auto& components = o->components();
        for (std::size_t i = 0; i < components.size(); ++i) fn(*components[i]);
        if (&own == &body) break;
    }
}

void Send(Collider& to, Collider& other, TriggerPhase phase) {
    ForEachReceiver(to, [&](Component& c) {
        // A callback before this one may have switched either object off.
        if (!c.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
        switch (phase) {
            case TriggerPhase::Enter: c.OnTriggerEnter(other); break;
            case TriggerPhase::Stay: c.OnTriggerStay(other); break;
            case TriggerPhase::Exit: c.OnTriggerExit(other); break;
        }
    });
}

void SendContact(const btCollisionObject& body, Collider& to, const Collision& collision, TriggerPhase phase) {
    if (!(body.getCollisionFlags() & kReportsContactsFlag)) return;
    const auto& components = to.bodyObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled() || !collision.collider.isActiveAndEnabled()) continue;
        switch (phase) {
            case TriggerPhase::Enter: c.OnCollisionEnter(collision); break;
            case TriggerPhase::Stay: c.OnCollisionStay(collision); break;
            case TriggerPhase::Exit: c.OnCollisionExit(collision); break;
        }
    }
}

}  // namespace

void DeliverTriggerEvent(const TriggerTracker::Event& event) {
    Collider* a = ColliderOf(event.a);
    Collider* b = ColliderOf(event.b);
    if (!a || !b) return;
    // This holds for exits too: a collider that has been switched off gets and causes no exit
    // event, so receivers cannot count on an exit for every enter.
    if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    if (event.contact) {
        // Each side's normal points from the other body towards it.
        SendContact(*event.a, *a, Collision{*b, event.pointOnB, event.normalOnB}, event.phase);
        // For a body a resting on a floor b, normalOnB is (0, 1, 0): a receives it as it is and b
        // receives (0, -1, 0). Both get the same point.
        SendContact(*event.b, *b, Collision{*a, event.pointOnB, -event.normalOnB}, event.phase);
        return;
    }
    Send(*a, *b, event.phase);
    Send(*b, *a, event.phase);
}

}  // namespace medal
