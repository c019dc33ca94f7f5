#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsConvert.h"

namespace medal {

namespace {

// A turntable's rotation is the product of thousands of small turns: rounding would let it drift
// off unit length and scale what it carries. A rotation still unit to within rounding is kept bit
// for bit, so bodies that only slide (the shelf) move exactly as before.
Quat Renormalised(const Quat& q) {
    constexpr float kDrift = 1e-5f;
    const float lengthSquared = glm::dot(q, q);
    return std::abs(lengthSquared - 1.0f) > kDrift ? q / std::sqrt(lengthSquared) : q;
}

}  // namespace

Rigidbody::Rigidbody() : body_(std::make_unique<btRigidBody>(1.0f, nullptr, nullptr)) {}

// Its sensors left with OnDisable, which every destroyed object goes through first; they may be
// freed before it.
Rigidbody::~Rigidbody() { LeaveBody(); }

void Rigidbody::OnEnable() { Enter(); }

void Rigidbody::OnDisable() { Leave(); }

void Rigidbody::CollidersChanged() {
    built_ = false;
    // Not only a body in the world: one that left it for want of a shape comes back with one.
    if (!isActiveAndEnabled()) return;
    // The sensors that stay keep their pairs: a ball lying in one pocket is not reported entering
    // again because another pocket was closed.
    LeaveBody();
    Enter();
}

bool Rigidbody::Uses(const Collider& collider) const {
    return built_ && std::find(colliders_.begin(), colliders_.end(), &collider) != colliders_.end();
}

void Rigidbody::Build() {
    colliders_.clear();
    std::vector<Collider*> found;
    gameObject().GetComponentsInChildren(found);
    for (Collider* c : found) {
        if (c->isActiveAndEnabled() && c->attachedRigidbody() == this) colliders_.push_back(c);
    }
    built_ = true;
    std::vector<Collider*> solids, sensors;
    for (Collider* c : colliders_) (c->isTrigger ? sensors : solids).push_back(c);
    // A body of triggers only is one trigger as a whole.
    if (solids.empty()) solids.swap(sensors);
    for (Collider* c : sensors_) {
        if (std::find(sensors.begin(), sensors.end(), c) == sensors.end()) c->LeaveAsSensor();
    }
    sensors_ = std::move(sensors);
    primary_ = solids.empty() ? nullptr : solids.front();
    if (!primary_) return;
    Collider& first = *primary_;
    bool single = solids.size() == 1 && &first.gameObject() == &gameObject() && first.center == Vec3(0.0f);
    btCollisionShape* shape = nullptr;
    if (single) {
        shape = &first.Shape();
    } else {
        compound_ = std::make_unique<btCompoundShape>();
        for (Collider* c : solids) compound_->addChildShape(LocalPose(*c) * ToBullet(c->center, kIdentityRotation), &c->Shape());
        shape = compound_.get();
    }
    body_->setCollisionShape(shape);
    body_->setUserPointer(&first);
    body_->setFriction(first.friction);
    body_->setRestitution(first.restitution);
    bool trigger = true, reports = false;
    for (Collider* c : solids) {
        trigger = trigger && c->isTrigger;
        reports = reports || c->contactEvents;
    }
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body_->setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags);
    SetReportsContacts(*body_, reports && !trigger);
}

btTransform Rigidbody::LocalPose(const Collider& c) {
    Transform& self = gameObject().transform();
    Quat inverse = glm::inverse(self.rotation());
    Transform& t = c.gameObject().transform();
    return ToBullet(inverse * (t.position() - self.position()), inverse * t.rotation());
}

void Rigidbody::Enter() {
    if (world_) return;
    if (!built_) Build();
    if (!primary_) return;
    Transform& t = gameObject().transform();
    placedPosition_ = t.position();
    placedRotation_ = t.rotation();
    btTransform pose = ToBullet(placedPosition_, placedRotation_);
    body_->setWorldTransform(pose);
    body_->setInterpolationWorldTransform(pose);
    body_->clearForces();
    int flags = body_->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body_->setCollisionFlags(kinematic_ ? flags | btCollisionObject::CF_KINEMATIC_OBJECT : flags);
    if (kinematic_) {
        body_->setMassProps(0, btVector3(0, 0, 0));
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
    }
    world_ = &gameObject().scene().physics();
    world_->SetTriggerHandler(&DeliverTriggerEvent);
    world_->AddBody(*body_, gameObject().layer, mass_, InertiaFor(mass_), this);
    JoinSensors();
}

void Rigidbody::JoinSensors() {
    for (Collider* c : sensors_) c->JoinAsSensor(*this, LocalPose(*c));
}

void Rigidbody::MoveSensors(const btTransform& pose, bool smooth) {
    for (Collider* c : sensors_) c->FollowBody(pose, smooth);
}

btVector3 Rigidbody::InertiaFor(float mass) {
    if (body_->getCollisionShape() != compound_.get()) return primary_->Inertia(mass);
    btVector3 inertia(0, 0, 0);
    compound_->calculateLocalInertia(mass, inertia);
    return inertia;
}

void Rigidbody::Leave() {
    for (Collider* c : sensors_) c->LeaveAsSensor();
    LeaveBody();
}

void Rigidbody::LeaveBody() {
    if (!world_) return;
    world_->RemoveBody(*body_);
    world_ = nullptr;
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass;
    if (!world_) return;
    world_->SetMass(*body_, mass, InertiaFor(mass));
}

void Rigidbody::SetKinematic(bool kinematic) {
    kinematic_ = kinematic;
    if (world_) world_->SetKinematic(*body_, kinematic);
}

Vec3 Rigidbody::velocity() const { return ToVec3(body_->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vec3& v) {
    if (world_) world_->Wake(*body_);
    body_->setLinearVelocity(ToBullet(v));
}

Vec3 Rigidbody::angularVelocity() const { return ToVec3(body_->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (world_) world_->Wake(*body_);
    body_->setAngularVelocity(ToBullet(w));
}

void Rigidbody::SetLayer(int layer) {
    gameObject().layer = layer;
    if (world_) world_->SetLayer(*body_, layer);
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (kinematic_) return;
    btVector3 f = ToBullet(force);
    switch (mode) {
        // Scaled to a force: an acceleration of 5 on a mass of 2 becomes 10.
        case ForceMode::Acceleration: f *= mass_; [[fallthrough]];
        case ForceMode::Force:
            if (world_) world_->AddForce(*body_, f, btVector3(0, 0, 0));
            break;
        // Scaled to a change of velocity: an impulse of 6 on a mass of 2 adds 3.
        case ForceMode::Impulse: f /= mass_; [[fallthrough]];
        case ForceMode::VelocityChange:
            SetVelocity(velocity() + ToVec3(f));
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (kinematic_) return;
    btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
        case ForceMode::Acceleration:
            if (world_) world_->AddForce(*body_, btVector3(0, 0, 0), t);
            break;
        case ForceMode::Impulse:
            if (world_) world_->Wake(*body_);
            body_->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            SetAngularVelocity(angularVelocity() + torque);
            break;
    }
}

void Rigidbody::MoveKinematic(const Vec3& position) { Move(position, rotation()); }

void Rigidbody::MoveRotation(const Quat& rotation) { Move(position(), rotation); }

void Rigidbody::Move(const Vec3& position, const Quat& rotation) {
    const Quat unit = Renormalised(rotation);
    if (!world_) {
        gameObject().transform().SetPosition(position);
        gameObject().transform().SetRotation(unit);
        return;
    }
    const btTransform pose = ToBullet(position, unit);
    if (kinematic_) {
        world_->MoveKinematic(*body_, pose);
    } else {
        world_->Teleport(*body_, pose);
    }
    MoveSensors(pose, kinematic_);
}

Vec3 Rigidbody::position() const {
    return world_ ? ToVec3(body_->getWorldTransform().getOrigin()) : gameObject().transform().position();
}

Quat Rigidbody::rotation() const {
    return world_ ? ToQuat(body_->getWorldTransform().getRotation()) : gameObject().transform().rotation();
}

bool Rigidbody::IsSleeping() const { return !world_ || world_->IsSleeping(*body_); }

void Rigidbody::WakeUp() {
    if (world_) world_->Wake(*body_);
}

void Rigidbody::BeforePhysicsStep() {
    Transform& t = gameObject().transform();
    Vec3 p = t.position();
    Quat q = t.rotation();
    if (p == placedPosition_ && q == placedRotation_) return;
    // Game code put the object somewhere else: the body follows, keeping its motion.
    placedPosition_ = p;
    placedRotation_ = q;
    world_->Teleport(*body_, ToBullet(p, q));
    MoveSensors(body_->getWorldTransform(), false);
}

void Rigidbody::AfterPhysicsStep() {
    Transform& t = gameObject().transform();
    const btTransform& pose = body_->getWorldTransform();
    t.SetPosition(ToVec3(pose.getOrigin()));
    t.SetRotation(ToQuat(pose.getRotation()));
    // What the transform reads back, so rounding through a parent is not taken for a move.
    placedPosition_ = t.position();
    placedRotation_ = t.rotation();
    // A kinematic body's sensors moved with it through the substeps; a dynamic one's follow here.
    if (!kinematic_) MoveSensors(pose, false);
}

}  // namespace medal
