/*
 * Builds the lottery lab from one layout: a turning dish with its pockets, a fixed ring of walls,
 * a rail, a ball and the LotteryLab component that runs the drops. The lab is created before the
 * dish and ball because their builders store pointers to their components in it. Heights are
 * measured from the dish's lip; pockets and their blockers are children of the dish and so turn
 * with it, while the ring, rail and ball are placed in the scene by adding the dish's centre.
 */
#include "app/LotteryLabScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/LotteryLab.h"
#include "app/LotteryLabAutoplayer.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/lottery/ClosedPocketHull.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConvexCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace medal {

namespace {

constexpr int kSceneIndex = 102;
constexpr float kTwoPi = 6.2831855f;
constexpr int kBallRings = 12;
constexpr int kBallSegments = 20;

// Made once per build and passed to each builder, so that the ring's wall pieces, for instance,
// share one material.
struct Looks {
    std::shared_ptr<Material> dish = Material::Create("LabDish", {0.75f, 0.7f, 0.62f, 1.0f}, 0.3f, 0.6f);
    std::shared_ptr<Material> ring = Material::Create("LabRing", {0.25f, 0.22f, 0.32f, 1.0f}, 0.2f, 0.4f);
    std::shared_ptr<Material> ball = Material::Create("LabBall", {0.85f, 0.85f, 0.9f, 1.0f}, 1.0f, 0.9f);
    std::shared_ptr<Material> rail = Material::Create("LabRail", {0.8f, 0.82f, 0.86f, 1.0f}, 1.0f, 0.85f);
    std::shared_ptr<Material> blocker = Material::Create("LabBlocker", {0.9f, 0.3f, 0.25f, 1.0f}, 0.5f, 0.8f);
};

// Angles run from the x axis towards z: with eight pockets, index 2 lies at a quarter turn,
// straight along z.
float PocketAngle(const LotteryLabLayout& L, int k) { return kTwoPi * static_cast<float>(k) / L.pockets.pockets; }

// The ring's top-down rotation that turns the local x axis to the radial direction at `angle`.
Quat FacingOut(float angle) { return AngleAxis(-angle * kRadToDeg, {0.0f, 1.0f, 0.0f}); }

void AddView(Scene& scene, const LotteryLabLayout& L) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().localPosition = L.cameraPosition;
    camera.transform().SetLocalEulerAngles(L.cameraEuler);
    camera.AddComponent<Camera>();
    GameObject& light = scene.CreateObject("Key Light");
    light.transform().SetLocalEulerAngles(L.lightEuler);
    light.AddComponent<Light>();
}

// A pocket: its sensor in the hollow below the lands, and the ball that closes it, off until asked.
PocketSensor& AddPocket(Scene& scene, GameObject& dish, const LotteryLabLayout& L, const Looks& k, int index) {
    const PocketRingShape& P = L.pockets;
    const float angle = PocketAngle(L, index);
    const float midRadius = (P.innerRadius + P.outerRadius) * 0.5f;
    // The open width is taken at the inner radius, where a pocket is narrowest. Eight pockets with
    // a share of 0.7 and an inner radius of 0.22 give 0.785 * 0.7 * 0.22, about 0.121.
    const float hollow = kTwoPi / P.pockets * P.pocketShare * P.innerRadius;
    // Relative to the dish's origin at its lip, hence negative: down the bowl first, then down the
    // pocket.
    const float pocketFloor = -L.bowlDepth - P.pocketDepth;
    GameObject& pocket = scene.CreateObject("Pocket" + std::to_string(index), &dish.transform());
    pocket.transform().localPosition = Vec3(std::cos(angle), 0.0f, std::sin(angle)) * midRadius +
                                       Vec3(0.0f, pocketFloor + P.pocketDepth * 0.5f, 0.0f);
    pocket.transform().localRotation = FacingOut(angle);
    BoxCollider& sensor = pocket.AddComponent<BoxCollider>();
    sensor.isTrigger = true;
    // Four fifths of the hollow on each axis leaves a tenth free at either side, which keeps the
    // trigger clear of the pocket's floor and side walls.
    sensor.size = {(P.outerRadius - P.innerRadius) * 0.8f, P.pocketDepth * 0.8f, hollow * 0.8f};
    PocketSensor& p = pocket.AddComponent<PocketSensor>();
    // The lab uses this number as an index into its `pockets` list and its hit counts, so it must
    // match the order in which AddDish adds the pockets.
    p.pocketNo = index;
    p.restDrift = L.restDrift;
    p.restSeconds = L.restSeconds;

    // The closing ball, drawn with its top where the filled pocket's top is; what blocks is the
    // whole hollow filled, so that no ball finds room beside it in a pocket longer than a ball.
    GameObject& blocker = scene.CreateObject("CloseBall", &dish.transform());
    blocker.transform().localPosition = Vec3(pocket.transform().localPosition.x, -L.bowlDepth + P.landRidge - L.ballRadius,
                                             pocket.transform().localPosition.z);
    blocker.AddComponent<MeshRenderer>(MeshFactory::Sphere(L.ballRadius, kBallRings, kBallSegments), k.blocker);
    ConvexCollider& fill = blocker.AddComponent<ConvexCollider>();
    // The blocker's position goes into the hull, so it has to be set before this line.
    fill.points = ClosedPocketHull(P, -L.bowlDepth, index, blocker.transform().localPosition);
    fill.friction = L.dishFriction;
    // Inactive from the start, so every pocket begins open.
    blocker.SetActive(false);
    p.closeBallObj = &blocker;
    return p;
}

GameObject& AddDish(Scene& scene, const LotteryLabLayout& L, const Looks& k, LotteryLab& lab) {
    GameObject& dish = scene.CreateObject("Dish");
    dish.layer = Layers::Define("LotteryDish");
    dish.transform().localPosition = L.dishCentre;
    // A random first angle varies which pocket faces the rail at the start; a seeded run repeats
    // it.
    dish.transform().localRotation = AngleAxis(Random::Range(0.0f, 360.0f), {0.0f, 1.0f, 0.0f});
    std::shared_ptr<Mesh> mesh = MeshFactory::Dish(L.pockets, L.bowlRadius, L.bowlDepth, L.hubHeight);
    dish.AddComponent<MeshRenderer>(mesh, k.dish);
    // The physics dish is the drawn one, triangle for triangle.
    MeshCollider& shape = dish.AddComponent<MeshCollider>();
    for (const MeshVertex& v : mesh->vertices) shape.vertices.push_back(v.position);
    for (std::uint32_t i : mesh->indices) shape.indices.push_back(static_cast<int>(i));
    shape.friction = L.dishFriction;
    shape.restitution = L.dishRestitution;
    Rigidbody& body = dish.AddComponent<Rigidbody>();
    // Kinematic, so the balls that land on the dish cannot push or tip it.
    body.SetKinematic(true);
    TurningDish& turning = dish.AddComponent<TurningDish>();
    turning.fieldBody = &body;
    lab.dish = &turning;
    // The lab's hit counts have room for kLotteryLabPockets entries, so a layout must not ask for
    // more pockets than that.
    for (int i = 0; i < L.pockets.pockets; ++i) lab.pockets.push_back(&AddPocket(scene, dish, L, k, i));
    return dish;
}

void AddRing(Scene& scene, const LotteryLabLayout& L, const Looks& k) {
    GameObject& ring = scene.CreateObject("Ring");
    // The layout gives the radius of the inner face, while a box is placed by its middle: 0.72
    // plus half of 0.04 is 0.74.
    const float radius = L.ringInnerRadius + L.ringThickness * 0.5f;
    // The walls reach down to the underside of the pockets, leaving no gap beside the dish.
    // `bottom` is negative, so subtracting it from the height above the lip gives the full height.
    const float bottom = -L.bowlDepth - L.pockets.pocketDepth - L.pockets.wallThickness;
    const float height = L.ringHeight - bottom;
    // A little longer than a segment's share of the circle, so the segments close at their inner faces.
    const float length = kTwoPi * (radius + L.ringThickness) / L.ringSegments;
    const Vec3 size(L.ringThickness, height, length);
    for (int i = 0; i < L.ringSegments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / L.ringSegments;
        GameObject& wall = scene.CreateObject("RingWall", &ring.transform());
        wall.layer = Layers::Define("LotteryRing");
        // The parent object stays where it was created, so each wall adds the dish's centre
        // itself.
        wall.transform().localPosition = L.dishCentre + Vec3(std::cos(angle) * radius, bottom + height * 0.5f,
                                                             std::sin(angle) * radius);
        wall.transform().localRotation = FacingOut(angle);
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        box.size = size;
        box.friction = L.dishFriction;
        box.restitution = L.dishRestitution;
        wall.AddComponent<MeshRenderer>(MeshFactory::Box(size), k.ring);
    }
}

// Drawn only: the ball is dropped at the rail's end with the speed it would leave it at.
void AddRail(Scene& scene, const LotteryLabLayout& L, const Looks& k) {
    std::vector<Vec3> path;
    // The layout's points are offsets from the dish's centre, and the rail object is not moved, so
    // the centre goes into the mesh's points.
    for (const Vec3& p : L.railPath) path.push_back(L.dishCentre + p);
    GameObject& rail = scene.CreateObject("Rail");
    rail.AddComponent<MeshRenderer>(MeshFactory::Rail(path, L.railBarRadius, L.railGauge, 8), k.rail);
}

void AddBall(Scene& scene, const LotteryLabLayout& L, const Looks& k, LotteryLab& lab) {
    GameObject& ball = scene.CreateObject("LotteryBall");
    ball.tag = "LotteryBall";
    ball.transform().localPosition = L.dishCentre + L.dropOffset;
    ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(L.ballRadius, kBallRings, kBallSegments), k.ball);
    SphereCollider& sphere = ball.AddComponent<SphereCollider>();
    sphere.radius = L.ballRadius;
    sphere.friction = L.ballFriction;
    sphere.restitution = L.ballRestitution;
    Rigidbody& body = ball.AddComponent<Rigidbody>();
    body.SetMass(L.ballMass);
    StuckBallRescue& rescue = ball.AddComponent<StuckBallRescue>();
    rescue.ballBody = &body;
    rescue.startPos = L.dishCentre + L.dropOffset;
    // Two ball radii below the underside of the pockets, a height that a ball lying in a pocket
    // cannot reach, so only one that has left the dish counts as fallen.
    rescue.floorY = L.dishCentre.y - L.bowlDepth - L.pockets.pocketDepth - L.pockets.wallThickness - L.ballRadius * 2.0f;
    rescue.rescueAfter = L.rescueAfter;
    // The ball waits inactive until the lab's first physics step drops it.
    ball.SetActive(false);
    lab.ballBody = &body;
    lab.rescue = &rescue;
}

}  // namespace

// Sets gravity but not the physics step, so a caller with a layout of its own must also use that
// layout's fixedStep. The lab's `maxDrops` stays at 0, which means it goes on dropping until the
// run ends.
void BuildLotteryLabScene(Scene& scene, const LotteryLabLayout& L) {
    // Before any body joins: gravity set later reaches only awake bodies.
    scene.physics().SetGravity(L.gravity);
    // The ring stands round the dish's lip: the turning dish's triangles would be tested against
    // every wall box whose bounds reach over the lip, for nothing.
    scene.physics().SetLayerCollision(Layers::Define("LotteryDish"), Layers::Define("LotteryRing"), false);
    AddView(scene, L);
    const Looks looks;
    GameObject& labObject = scene.CreateObject("LotteryLab");
    LotteryLab& lab = labObject.AddComponent<LotteryLab>();
    // The lab keeps its own copy, since the layout passed in may be a temporary, as it is in the
    // scene entry below.
    lab.layout = L;
    AddDish(scene, L, looks, lab);
    AddRing(scene, L, looks);
    AddRail(scene, L, looks);
    AddBall(scene, L, looks, lab);
}

SceneEntry LotteryLabSceneEntry() {
    SceneEntry entry;
    entry.info.index = kSceneIndex;
    entry.info.name = "LotteryLab";
    entry.info.build = [](Scene& scene) { BuildLotteryLabScene(scene, LotteryLabLayout{}); };
    // Must come from the same default layout as the build call above, so that the step and the
    // gravity belong together.
    entry.info.fixedStep = LotteryLabLayout{}.fixedStep;
    entry.autoplay = [] { return std::make_unique<LotteryLabAutoplayer>(); };
    return entry;
}

}  // namespace medal
