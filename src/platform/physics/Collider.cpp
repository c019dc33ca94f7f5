#include "platform/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

Collider::Collider() = default;

Collider::~Collider() { RemoveStatic(); }

Rigidbody* Collider::attachedRigidbody() const {
    for (Transform* t = &gameObject().transform(); t; t = t->parent()) {
        if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) return rb;
    }
    return nullptr;
}

btCollisionShape& Collider::Shape() {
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

void Collider::AddStatic() {
    if (!static_) {
        static_ = std::make_unique<btRigidBody>(0, nullptr, &Shape());
        static_->setUserPointer(this);
    }
    static_->setFriction(friction);
    static_->setRestitution(restitution);
    int flags = static_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    static_->setCollisionFlags(isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    Transform& t = gameObject().transform();
    placedPosition_ = t.position();
    placedRotation_ = t.rotation();
    static_->setWorldTransform(ToBullet(placedPosition_, placedRotation_) * ToBullet(center, kIdentityRotation));
    world_ = &gameObject().scene().physics();
    world_->SetTriggerHandler(&DeliverTriggerEvent);
    world_->AddBody(*static_, gameObject().layer, 0, btVector3(0, 0, 0), this);
}

void Collider::RemoveStatic() {
    if (world_ && static_) world_->RemoveBody(*static_);
    world_ = nullptr;
}

void Collider::BeforePhysicsStep() {
    // A static collider moved by game code (a tilting edge) is put where its object now is.
    Transform& t = gameObject().transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (p == placedPosition_ && q == placedRotation_) return;
    placedPosition_ = p;
    placedRotation_ = q;
    world_->Teleport(*static_, ToBullet(p, q) * ToBullet(center, kIdentityRotation));
}

namespace {

Collider* ColliderOf(const btCollisionObject* body) { return static_cast<Collider*>(body->getUserPointer()); }

void Send(Collider& to, Collider& other, TriggerPhase phase) {
    const auto& components = to.gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // A callback before this one may have switched either object off.
        if (!c.isActiveAndEnabled() || !other.isActiveAndEnabled()) continue;
        switch (phase) {
            case TriggerPhase::Enter: c.OnTriggerEnter(other); break;
            case TriggerPhase::Stay: c.OnTriggerStay(other); break;
            case TriggerPhase::Exit: c.OnTriggerExit(other); break;
        }
    }
}

}  // namespace

void DeliverTriggerEvent(const TriggerTracker::Event& event) {
    Collider* a = ColliderOf(event.a);
    Collider* b = ColliderOf(event.b);
    if (!a || !b) return;
    if (!a->isActiveAndEnabled() || !b->isActiveAndEnabled()) return;
    Send(*a, *b, event.phase);
    Send(*b, *a, event.phase);
}

}  // namespace medal
