#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "core/MaterialManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/lottery/ClosedPocketHull.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConvexCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace medal {

// The parts the table's turning dishes (the clun, the jackpot rings) build alike from their layout:
// any layout with the dish's fields (ring radii, pocket share and depth, walls, fence, ball) will do.

// Pocket k's angle round the dish, and the direction from the centre through it, in the dish's axes.
inline float PocketAngle(int pockets, int k) { return glm::radians(360.0f / static_cast<float>(pockets) * static_cast<float>(k)); }

inline Vec3 PocketRadial(int pockets, int k) {
    const float angle = PocketAngle(pockets, k);
    return {std::cos(angle), 0.0f, std::sin(angle)};
}

template <typename DishLayout>
PocketRingShape DishRingShape(const DishLayout& L, int pockets) {
    PocketRingShape s;
    s.innerRadius = L.ringInner;
    s.outerRadius = L.ringOuter;
    s.pockets = pockets;
    s.pocketShare = L.pocketShare;
    s.pocketDepth = L.pocketDepth;
    s.wallHeight = L.ringWall;
    s.wallThickness = L.wallThickness;
    s.landRidge = L.landRidge;
    return s;
}

// The ring of walls round a dish that keeps a flung ball in play.
template <typename DishLayout>
void BuildDishFence(Scene& scene, Transform& field, const char* name, const DishLayout& L, const std::shared_ptr<Material>& look) {
    constexpr float kTwoPi = 6.2831855f;
    GameObject& fence = scene.CreateObject(name, &field);
    const float radius = L.fenceRadius + L.fenceThickness * 0.5f;
    const float bottom = -L.bowlDepth - L.pocketDepth - L.wallThickness;
    const float height = L.fenceHeight - bottom;
    // A little longer than a segment's share of the circle, so the segments close at their inner faces.
    const Vec3 size(L.fenceThickness, height, kTwoPi * (radius + L.fenceThickness) / static_cast<float>(L.fenceSegments));
    for (int i = 0; i < L.fenceSegments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(L.fenceSegments);
        GameObject& wall = scene.CreateObject("FenceWall", &fence.transform());
        wall.layer = Layers::Define("LotteryRing");
        wall.transform().localPosition = L.centre + Vec3(std::cos(angle) * radius, bottom + height * 0.5f, std::sin(angle) * radius);
        wall.transform().localRotation = AngleAxis(-angle * kRadToDeg, {0.0f, 1.0f, 0.0f});
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        box.size = size;
        box.friction = L.friction;
        box.restitution = L.restitution;
        wall.AddComponent<MeshRenderer>(MeshFactory::Box(size), look);
    }
}

// A turning dish with its pockets under `field`, on the dish layer. The drawn mesh is the physics
// mesh, triangle for triangle, so a ball rolls on what the player sees.
struct BuiltDish {
    GameObject& object;
    MeshCollider& shape;
    Rigidbody& body;
    TurningDish& turning;
};

template <typename DishLayout>
BuiltDish BuildTurningDish(Scene& scene, Transform& field, const char* name, const DishLayout& L, int pockets,
                           const std::shared_ptr<Material>& look) {
    std::shared_ptr<Mesh> mesh = MeshFactory::Dish(DishRingShape(L, pockets), L.bowlRadius, L.bowlDepth, L.hubHeight);
    GameObject& dish = scene.CreateObject(name, &field);
    dish.layer = Layers::Define("LotteryDish");
    // The fence stands round the lip: the turning dish's triangles need no test against its walls.
    scene.physics().SetLayerCollision(dish.layer, Layers::Define("LotteryRing"), false);
    dish.transform().localPosition = L.centre;
    dish.AddComponent<MeshRenderer>(mesh, look);
    MeshCollider& shape = dish.AddComponent<MeshCollider>();
    for (const MeshVertex& v : mesh->vertices) shape.vertices.push_back(v.position);
    for (const std::uint32_t i : mesh->indices) shape.indices.push_back(static_cast<int>(i));
    shape.friction = L.friction;
    shape.restitution = L.restitution;
    Rigidbody& body = dish.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    TurningDish& turning = dish.AddComponent<TurningDish>();
    turning.fieldBody = &body;
    return {dish, shape, body, turning};
}

// Pocket `k`'s sensor in the hollow below the lands, a child of the dish so it turns with it.
template <typename DishLayout>
PocketSensor& BuildPocketSensor(Scene& scene, GameObject& dish, std::string name, const DishLayout& L, int pockets, int k) {
    constexpr float kTwoPi = 6.2831855f;
    const float angle = PocketAngle(pockets, k);
    const Vec3 radial = PocketRadial(pockets, k);
    const float middle = (L.ringInner + L.ringOuter) * 0.5f;
    const float floorY = -L.bowlDepth - L.pocketDepth;
    GameObject& pocket = scene.CreateObject(std::move(name), &dish.transform());
    pocket.transform().localPosition = radial * middle + Vec3(0.0f, floorY + L.pocketDepth * 0.5f, 0.0f);
    pocket.transform().localRotation = AngleAxis(-angle * kRadToDeg, {0.0f, 1.0f, 0.0f});
    BoxCollider& shape = pocket.AddComponent<BoxCollider>();
    shape.isTrigger = true;
    const float hollowWidth = kTwoPi / static_cast<float>(pockets) * L.pocketShare * L.ringInner;
    shape.size = {(L.ringOuter - L.ringInner) * 0.8f, L.pocketDepth * 0.8f, hollowWidth * 0.8f};
    PocketSensor& sensor = pocket.AddComponent<PocketSensor>();
    sensor.pocketNo = k;
    return sensor;
}

// The dish's ball, dropped over the bowl's far slope, served again when it is lost or lies still
// outside a pocket.
struct BuiltBall {
    Rigidbody& body;
    StuckBallRescue& rescue;
};

template <typename DishLayout>
BuiltBall BuildLotteryBall(Scene& scene, const char* name, const DishLayout& L) {
    GameObject& ball = scene.CreateObject(name);
    ball.tag = "LotteryBall";
    ball.transform().localPosition = L.centre + L.ballDrop;
    ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(L.ballRadius, 12, 20), MaterialManager::I()->fieldBallMaterial);
    SphereCollider& shape = ball.AddComponent<SphereCollider>();
    shape.radius = L.ballRadius;
    shape.friction = L.ballFriction;
    shape.restitution = L.ballRestitution;
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetMass(L.ballMass);
    StuckBallRescue& rescue = ball.AddComponent<StuckBallRescue>();
    rescue.ballBody = &body;
    rescue.floorY = L.lostBelow;
    rescue.rescueAfter = L.rescueAfter;
    return {body, rescue};
}

// Where over pocket k its label hangs, `lift` above the ring's floor, in the dish's axes.
template <typename DishLayout>
Vec3 PocketLabelOffset(const DishLayout& L, int pockets, int k, float lift) {
    return PocketRadial(pockets, k) * ((L.ringInner + L.ringOuter) * 0.5f) + Vec3(0.0f, -L.bowlDepth + lift, 0.0f);
}

// A close cube in pocket k, inactive until its weekday: it fills the pocket flat to the lands'
// ridges, so a ball rolls on over it.
template <typename DishLayout>
GameObject& BuildClosedPocket(Scene& scene, GameObject& dish, const std::string& name, const DishLayout& L, int pockets, int k,
                              const std::shared_ptr<Material>& look) {
    constexpr float kTwoPi = 6.2831855f;
    const Vec3 radial = PocketRadial(pockets, k);
    const Vec3 at = radial * ((L.ringInner + L.ringOuter) * 0.5f) + Vec3(0.0f, -L.bowlDepth - L.pocketDepth * 0.5f, 0.0f);
    GameObject& cube = scene.CreateObject(name, &dish.transform());
    cube.transform().localPosition = at;
    ConvexCollider& fill = cube.AddComponent<ConvexCollider>();
    fill.points = ClosedPocketHull(DishRingShape(L, pockets), -L.bowlDepth, k, at);
    fill.friction = L.friction;
    GameObject& drawn = scene.CreateObject("Cube", &cube.transform());
    drawn.transform().localRotation = AngleAxis(-std::atan2(radial.z, radial.x) * kRadToDeg, {0.0f, 1.0f, 0.0f});
    drawn.AddComponent<MeshRenderer>(
        MeshFactory::Box({L.ringOuter - L.ringInner, L.pocketDepth + L.landRidge, kTwoPi / static_cast<float>(pockets) * L.ringInner}), look);
    cube.SetActive(false);
    return cube;
}

}  // namespace medal
