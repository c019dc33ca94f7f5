#pragma once
#include <cmath>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace medal {

// The parts the table's turning dishes (the clun, the jackpot ring) build alike from their layout:
// any layout with the dish's fields (ring radii, pocket share and depth, walls, fence) will do.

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

}  // namespace medal
