/*
 * Adapts the engine to the calls a table scenario makes, so the same scenario can drive it as it
 * drives the other table drivers. The constructor registers and loads a scene whose build callback
 * creates the table, the shelf and a fixed pool of inactive medals, then takes the physics world
 * from that scene. After that, a medal is known by its index in the pool: spawning and removing
 * switch its object on and off, and a step runs one engine frame. Poses and velocities are
 * converted between engine and Bullet types at this boundary.
 */
#pragma once
// The bench table built the way the game builds its table: scene objects with collider and
// Rigidbody components, stepped by the engine's frame loop.
#include <vector>

#include "TableScenario.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/PhysicsConvert.h"
#include "platform/physics/Rigidbody.h"

namespace medal::bench {

class LayerTableDriver : public TableDriver {
public:
    LayerTableDriver(const TableLayout& layout, int medals) : layout_(layout) {
        engine_.scenes().Register({0, "Bench", [this, medals](Scene& s) { Build(s, medals); }, TableScenario::kStep});
        engine_.scenes().LoadScene(0);
        engine_.scenes().ApplyPendingLoad();
        engine_.RunFrame(0);
        world_ = &engine_.scenes().activeScene()->physics();
    }

    // The pose and both velocities are written before the object is switched on. The spin is
    // zeroed because a pooled medal may still carry that of its last use.
    void Spawn(int i, const btTransform& pose, const btVector3& velocity) override {
        GameObject& o = medals_[i]->gameObject();
        o.transform().localPosition = ToVec3(pose.getOrigin());
        o.transform().localRotation = ToQuat(pose.getRotation());
        medals_[i]->SetVelocity(ToVec3(velocity));
        medals_[i]->SetAngularVelocity(Vec3(0.0f));
        o.SetActive(true);
    }
    void Remove(int i) override { medals_[i]->gameObject().SetActive(false); }
    void MoveShelf(float z) override {
        Vec3 p = shelf_->position();
        shelf_->MoveKinematic({p.x, p.y, z});
    }
    void Step(float dt) override { engine_.RunFrame(dt); }
    MedalReading Read(int i) override {
        Rigidbody& m = *medals_[i];
        return {ToBullet(m.position(), m.rotation()), ToBullet(m.velocity()), m.IsSleeping()};
    }
    long long fallbacks() const override { return world_->fallbackCount(); }
    btDiscreteDynamicsWorld& world() override { return world_->world(); }
    // Needs at least one medal in the pool. The cast is unchecked and relies on the cylinder
    // collider giving the body a btCylinderShape.
    const btCylinderShape& medalShape() { return static_cast<const btCylinderShape&>(*medals_[0]->body().getCollisionShape()); }

private:
    void Build(Scene& s, int medals) {
        for (const TableBox& b : StaticBoxes(layout_)) AddBox(s, "Table", b);
        GameObject& shelf = AddBox(s, "Shelf", ShelfBox(layout_));
        shelf_ = &shelf.AddComponent<Rigidbody>();
        shelf_->SetKinematic(true);
        GameObject& pool = s.CreateObject("Medals");
        for (int i = 0; i < medals; ++i) {
            GameObject& m = s.CreateObject("Medal", &pool.transform());
            m.tag = "Medal";
            CylinderCollider& c = m.AddComponent<CylinderCollider>();
            c.radius = layout_.medalRadius;
            c.height = 2 * layout_.medalHalfHeight;
            c.friction = layout_.friction;
            medals_.push_back(&m.AddComponent<Rigidbody>());
            medals_.back()->SetMass(layout_.medalMass);
            m.SetActive(false);
        }
    }
    GameObject& AddBox(Scene& s, const char* name, const TableBox& b) {
        GameObject& o = s.CreateObject(name);
        o.transform().localPosition = ToVec3(b.center);
        BoxCollider& box = o.AddComponent<BoxCollider>();
        // The layout holds half extents and the collider takes full ones: a half of 0.3 becomes a
        // size of 0.6.
        box.size = ToVec3(b.half) * 2.0f;
        box.friction = layout_.friction;
        return o;
    }

    // Held by reference, so the caller's layout must outlive the driver.
    const TableLayout& layout_;
    HeadlessBackend backend_;
    // Declared after the backend it refers to, so it is built later and destroyed first.
    Engine engine_{backend_};
    PhysicsWorld* world_ = nullptr;
    Rigidbody* shelf_ = nullptr;
    std::vector<Rigidbody*> medals_;
};

}  // namespace medal::bench
