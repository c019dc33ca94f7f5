#pragma once
#include <random>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletDynamicsCommon.h>

#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"

namespace medal::testing {

// A headless scene at the medal table's scale: a box table with its top at y = 2, walls round
// it, gravity -9.81 and the game's 0.03 s step, one physics step per frame.
class TableFixture {
public:
    static constexpr float kTop = 2.0f;
    static constexpr float kRadius = 0.045f;
    static constexpr float kHalfThickness = 0.0075f;
    static constexpr float kStep = 0.03f;

    explicit TableFixture(std::function<void(Scene&, TableFixture&)> build = {})
        : engine_(
              [this, build](Scene& s) {
                  AddBox(s, "Table", {0, kTop - 0.25f, 0}, {2.0f, 0.5f, 2.0f});
                  for (float side : {-1.0f, 1.0f}) {
                      AddBox(s, "WallX", {side * 0.75f, kTop + 0.25f, 0}, {0.5f, 0.5f, 2.0f});
                      AddBox(s, "WallZ", {0, kTop + 0.25f, side * 0.75f}, {2.0f, 0.5f, 0.5f});
                  }
                  if (build) build(s, *this);
              },
              1.0f / kStep) {
        Time::SetFixedDeltaTime(kStep);
    }

    Scene& scene() { return engine_.scene(); }
    void Steps(int n) { engine_.StepFrames(n); }
    void Seconds(float s) { Steps(static_cast<int>(s / kStep + 0.5f)); }

    static GameObject& AddBox(Scene& s, const char* name, Vec3 position, Vec3 size) {
        GameObject& o = s.CreateObject(name);
        o.transform().localPosition = position;
        o.AddComponent<BoxCollider>().size = size;
        return o;
    }

    // A medal of mass 0.01 and friction 0.5, as the pusher table uses.
    Rigidbody& AddMedal(Scene& s, Vec3 position, Quat rotation = kIdentityRotation, Vec3 velocity = Vec3(0.0f)) {
        GameObject& o = s.CreateObject("Medal");
        o.tag = "Medal";
        o.transform().localPosition = position;
        o.transform().localRotation = rotation;
        o.AddComponent<CylinderCollider>();
        Rigidbody& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(0.01f);
        rb.SetVelocity(velocity);
        medals.push_back(&rb);
        return rb;
    }
    Rigidbody& AddMedal(Vec3 position, Quat rotation = kIdentityRotation, Vec3 velocity = Vec3(0.0f)) {
        return AddMedal(scene(), position, rotation, velocity);
    }

    // Real overlap of two medals (positive when they are inside each other), from GJK on the
    // shapes without their margins: a manifold's depth is not the real overlap.
    static float Overlap(Rigidbody& a, Rigidbody& b) {
        const auto* sa = static_cast<const btConvexShape*>(a.body().getCollisionShape());
        const auto* sb = static_cast<const btConvexShape*>(b.body().getCollisionShape());
        btGjkEpaSolver2::sResults r;
        btGjkEpaSolver2::SignedDistance(sa, a.body().getWorldTransform(), sb, b.body().getWorldTransform(),
                                        btVector3(1, 0, 0), r);
        return -(r.distance - sa->getMargin() - sb->getMargin());
    }
    // How deep the medal's lowest point is below the table top.
    static float BelowTop(Rigidbody& m) {
        Vec3 axis = m.rotation() * Vec3(0, 1, 0);
        float reach = kHalfThickness * std::fabs(axis.y) + kRadius * std::sqrt(std::max(0.0f, 1 - axis.y * axis.y));
        return kTop - (m.position().y - reach);
    }
    float DeepestOverlap() {
        float deepest = 0;
        for (std::size_t i = 0; i < medals.size(); ++i) {
            if (!medals[i]->isActiveAndEnabled()) continue;
            deepest = std::max(deepest, BelowTop(*medals[i]));
            for (std::size_t j = i + 1; j < medals.size(); ++j) {
                if (!medals[j]->isActiveAndEnabled()) continue;
                if (glm::length(medals[i]->position() - medals[j]->position()) > 2 * kRadius + 0.01f) continue;
                deepest = std::max(deepest, Overlap(*medals[i], *medals[j]));
            }
        }
        return deepest;
    }
    // Still as the table counts it: asleep, or slower than 1 mm/s.
    bool AllStill() const {
        for (Rigidbody* m : medals) {
            if (!m->IsSleeping() && glm::length(m->velocity()) >= 0.001f) return false;
        }
        return true;
    }
    bool AllAsleep() const {
        for (Rigidbody* m : medals) {
            if (!m->IsSleeping()) return false;
        }
        return true;
    }

    std::vector<Rigidbody*> medals;

private:
    EngineFixture engine_;
};

}  // namespace medal::testing
