/*
 * Builds the overcome scene in code from the numbers in kOvercomeLayout. BuildOvercomeScene
 * creates the components and hands them to the Add functions, which make the bodies, meshes,
 * sensors and widgets and write pointers to them back into the components. Physics settings come
 * before the first body, and the director comes before the stages because their builders fill its
 * fields. Button listeners and the score source hold references to the components, so these must
 * outlive the widgets.
 */
#include "overcome/OvercomeScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/CameraAspect.h"
#include "online/RankingUploader.h"
#include "online/RankingWindows.h"
#include "overcome/OG_CameraMove.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OG_ClunTrigger.h"
#include "overcome/OG_UI.h"
#include "overcome/OvercomeLayout.h"
#include "overcome/OvercomeMain.h"
#include "overcome/OvercomePocketTrigger.h"
#include "overcome/RushChance.h"
#include "overcome/RushChanceRewardAd.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scene.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

const OvercomeLayout& L = kOvercomeLayout;
constexpr float kTwoPi = 6.2831855f;
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kPanel{0.08f, 0.05f, 0.16f, 0.92f};

// A pocket's colour tells its kind at a glance: red out, gold multipliers, blue hold, green next.
Color KindColor(Odds odds) {
    switch (odds) {
        case Odds::Out: return {0.75f, 0.12f, 0.12f, 1.0f};
        case Odds::Hold: return {0.2f, 0.45f, 0.95f, 1.0f};
        case Odds::_1stNext:
        case Odds::_2ndNext: return {0.15f, 0.8f, 0.35f, 1.0f};
        case Odds::RushChance: return {0.95f, 0.3f, 0.85f, 1.0f};
        case Odds::_Xhatena: return {1.0f, 0.55f, 0.1f, 1.0f};
        default: return {0.95f, 0.8f, 0.25f, 1.0f};
    }
}

// The default case prints the enum's own number, so it relies on _X1 to _X4 having the values 1 to
// 4: _X3 gives "x3".
std::string KindLabel(Odds odds) {
    switch (odds) {
        case Odds::Out: return "OUT";
        case Odds::Hold: return "HOLD";
        case Odds::_1stNext:
        case Odds::_2ndNext: return "NEXT";
        case Odds::RushChance: return "RUSH";
        case Odds::_Xhatena: return "x?";
        default: return "x" + std::to_string(static_cast<int>(odds));
    }
}

// The emission repeats the base colour at 35 %, so a pocket's kind stays readable where little
// light falls on it.
std::shared_ptr<Material> KindMaterial(Odds odds) {
    std::shared_ptr<Material> m = Material::Create("Pocket" + KindLabel(odds), KindColor(odds), 0.2f, 0.6f);
    m->emissionColor = KindColor(odds) * 0.35f;
    return m;
}

struct Looks {
    std::shared_ptr<Material> frame = Material::Create("OvercomeFrame", {0.55f, 0.55f, 0.62f, 1.0f}, 0.8f, 0.7f);
    std::shared_ptr<Material> field = Material::Create("OvercomeField", {0.2f, 0.16f, 0.35f, 1.0f}, 0.2f, 0.5f);
    std::shared_ptr<Material> dish = Material::Create("OvercomeDish", {0.75f, 0.7f, 0.62f, 1.0f}, 0.3f, 0.6f);
    std::shared_ptr<Material> ring = Material::Create("OvercomeRing", {0.25f, 0.22f, 0.32f, 1.0f}, 0.2f, 0.4f);
    std::shared_ptr<Material> ball = Material::Create("OvercomeBall", {0.9f, 0.9f, 0.95f, 1.0f}, 1.0f, 0.9f);
    std::shared_ptr<Material> nail = Material::Create("OvercomeNail", {0.85f, 0.75f, 0.4f, 1.0f}, 1.0f, 0.8f);
    std::shared_ptr<Material> flash = Material::Create("OvercomeFlash", {1.0f, 0.4f, 0.9f, 1.0f}, 0.0f, 0.2f);
};

// The collider and the drawn box take the same size, so what the ball hits is what is seen. The
// piece gets no Rigidbody of its own: one that has to move must hang under a stage whose body
// moves, and its position is then measured from that stage.
void Solid(Scene& scene, GameObject& parent, const char* name, const Vec3& at, const Vec3& size,
           const std::shared_ptr<Material>& look) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    o.transform().localPosition = at;
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.size = size;
    box.friction = L.boardFriction;
    box.restitution = L.boardRestitution;
    o.AddComponent<MeshRenderer>(MeshFactory::Box(size), look);
}

BoxCollider& Sensor(Scene& scene, GameObject& parent, const std::string& name, const Vec3& at, const Vec3& size) {
    GameObject& o = scene.CreateObject(name, &parent.transform());
    o.transform().localPosition = at;
    BoxCollider& box = o.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    return box;
}

// `body` refers to the caller's own pointer and is filled here, for example main._1stPocketBody.
// OvercomeMain::FixedUpdate uses that pointer unchecked, so the stages must be built before the
// first physics step. A kinematic body is moved by code and pushes balls without being pushed
// back.
GameObject& KinematicBody(Scene& scene, const char* name, const Vec3& at, Rigidbody*& body) {
    GameObject& o = scene.CreateObject(name);
    o.transform().localPosition = at;
    body = &o.AddComponent<Rigidbody>();
    body->SetKinematic(true);
    return o;
}

// For a pocket that is no hold, holdNo stays -1; accepting() looks up the flag for hold pockets
// alone, so -1 is not used as an index. holdOdds keeps its default of 1, which makes a hold pay
// x1.
OvercomePocketTrigger& AddStagePocket(Scene& scene, GameObject& stage, OvercomeMain& main, const StagePocket& p,
                                      const std::string& name, const Vec3& at, const Vec3& size) {
    BoxCollider& sensor = Sensor(scene, stage, name, at, size);
    OvercomePocketTrigger& trigger = sensor.gameObject().AddComponent<OvercomePocketTrigger>();
    trigger.overcomeMain = &main;
    trigger.odds = p.odds;
    trigger.holdNo = p.holdNo;
    return trigger;
}

// A row of bins, centred on x = 0, their floors' tops at `floorY`: a next pocket has no floor
// and lets the ball through.
template <std::size_t N>
void AddBins(Scene& scene, GameObject& stage, OvercomeMain& main, const std::array<StagePocket, N>& pockets, float width,
             float depth, float zCentre, float floorY, float wallTop, const Looks& k) {
    const float t = L.binWallThickness;
    // The walls reach from the floor's underside to wallTop. On the first stage, with floorY 0 and
    // wallTop 0.05, that is a height of 0.07 centred at 0.015, so from -0.02 to 0.05.
    const float height = wallTop - floorY + L.binFloorThickness;
    const float wallY = floorY - L.binFloorThickness + height * 0.5f;
    const float left = -width * static_cast<float>(N) * 0.5f;
    // N bins need N + 1 walls, since neighbours share one. The first stage's seven bins of 0.1
    // start at left = -0.35 and end at 0.35.
    for (std::size_t i = 0; i <= N; ++i) {
        Solid(scene, stage, "BinWall", {left + width * static_cast<float>(i), wallY, zCentre}, {t, height, depth + t}, k.frame);
    }
    for (float side : {-1.0f, 1.0f}) {
        Solid(scene, stage, "BinSide", {0.0f, wallY, zCentre + side * (depth + t) * 0.5f}, {width * N + t, height, t}, k.frame);
    }
    for (std::size_t i = 0; i < N; ++i) {
        const StagePocket& p = pockets[i];
        const float x = left + width * (static_cast<float>(i) + 0.5f);
        const bool through = p.odds == Odds::_1stNext || p.odds == Odds::_2ndNext;
        const Vec3 floorSize{width - t, L.binFloorThickness, depth};
        if (!through) {
            Solid(scene, stage, "BinFloor", {x, floorY - L.binFloorThickness * 0.5f, zCentre}, floorSize, KindMaterial(p.odds));
        } else {
            // Drawn only: a lit frame round the opening.
            GameObject& lamp = scene.CreateObject("NextLamp", &stage.transform());
            lamp.transform().localPosition = {x, floorY - L.binFloorThickness, zCentre + depth * 0.5f};
            lamp.AddComponent<MeshRenderer>(MeshFactory::Box({width - t, 0.01f, 0.01f}), KindMaterial(p.odds));
        }
        // The sensor of a next pocket hangs in the opening; the others lie over the floor.
        const float sensorY = through ? floorY - 0.03f : floorY + 0.02f;
        // Kept smaller than the bin's inside so that it does not reach into a neighbour: on the
        // first stage 0.066 wide in a clear width of 0.088. Over a floor it spans heights 0.0025
        // to 0.0375, within reach of a resting ball; in a next pocket it spans -0.0475 to -0.0125
        // from the floor line, so the ball has to sink into the opening first.
        AddStagePocket(scene, stage, main, p, "Pocket" + std::to_string(i), {x, sensorY, zCentre}, {width - 2.0f * t - 0.01f, 0.035f, depth - 0.02f});
        // The centre of a ball resting in this bin, kept for SceneStart to put saved balls back.
        // The list must already have its size, since this writes by index: holds 0, 1 and 2 are
        // bins 1, 4 and 6, at x = -0.2, 0.1 and 0.3.
        if (p.odds == Odds::Hold) {
            main.holdPlaces[static_cast<std::size_t>(p.holdNo)] = {x, floorY + L.ballRadius, zCentre};
        }
    }
}

// The stage's origin lies at the top of its bin floors. When the row has slid to x = 0.24, the
// shooting point at x = 0 is over local x = -0.24, which is bin 1; at the other end it is over bin
// 5. Changing the slide or the bin width therefore changes which bins a straight drop can reach.
void AddFirstStage(Scene& scene, OvercomeMain& main, const Looks& k) {
    GameObject& stage = KinematicBody(scene, "1stStage", L.firstStageCentre, main._1stPocketBody);
    main.holdPlaces.resize(3);
    AddBins(scene, stage, main, L.firstStagePockets, L.binWidth, L.binDepth, 0.0f, 0.0f, L.binWallHeight, k);
    main._1stAnimCurve = AnimationCurve(std::vector<Keyframe>(L.firstStageCurve.begin(), L.firstStageCurve.end()));
    main.slideRange = L.firstStageSlide;
}

// Heights are measured from the field's surface, which lies at the stage's y = 0. The starting
// tilt equals the one FixedUpdate holds, so the first physics step does not jerk the field.
void AddSecondStage(Scene& scene, OvercomeMain& main, const Looks& k) {
    GameObject& stage = KinematicBody(scene, "2ndStage", L.secondStageCentre, main._2ndFieldBody);
    stage.transform().SetLocalEulerAngles({-1.0f, 0.0f, 0.0f});
    const Vec3 size = L.secondStageSize;
    Solid(scene, stage, "Field", {0.0f, -size.y * 0.5f, 0.0f}, size, k.field);
    const float wallY = L.secondStageWallHeight * 0.5f - size.y;
    const float wallH = L.secondStageWallHeight + size.y;
    for (float side : {-1.0f, 1.0f}) {
        // The side walls run on past the field by the bins' depth: 0.6 long and centred at z =
        // -0.05, they cover z = -0.35 to 0.25.
        Solid(scene, stage, "SideWall", {side * (size.x + L.binWallThickness) * 0.5f, wallY, -L.secondBinDepth * 0.5f},
              {L.binWallThickness, wallH, size.z + L.secondBinDepth}, k.frame);
    }
    Solid(scene, stage, "BackWall", {0.0f, wallY, size.z * 0.5f}, {size.x, wallH, L.binWallThickness}, k.frame);
    const float width = size.x / static_cast<float>(L.secondStagePockets.size());
    // The bins lie beyond the field's -z edge, centred at z = -0.3 and each 1.3 / 5 = 0.26 wide.
    // Their walls end at height 0, level with the field, so a ball rolls over the rim and drops
    // 0.05 to the floor.
    AddBins(scene, stage, main, L.secondStagePockets, width, L.secondBinDepth, -size.z * 0.5f - L.secondBinDepth * 0.5f,
            -0.05f, 0.0f, k);
    // The parent has no body, so this floor stays still while both stages move, and the layout's
    // centre is its place in the world.
    GameObject& below = scene.CreateObject("CatchFloor");
    Solid(scene, below, "Floor", L.catchFloorCentre, L.catchFloorSize, k.ring);
}

// OvercomeMain::MakeBall copies its balls from this template. The material is captured by value
// because the Looks set is gone by the time a ball is made. The tag is what the pockets test, and
// BallShoot relies on the StuckBallRescue being there.
void SetBallTemplate(OvercomeMain& main, const Looks& k) {
    std::shared_ptr<Material> look = k.ball;
    main.ballBody = Prefab{"LotteryBall", [look](Scene& scene) -> GameObject& {
                               GameObject& ball = scene.CreateObject("LotteryBall");
                               ball.tag = "LotteryBall";
                               ball.transform().localPosition = L.shootPoint;
                               ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(L.ballRadius, 12, 20), look);
                               SphereCollider& sphere = ball.AddComponent<SphereCollider>();
                               sphere.radius = L.ballRadius;
                               sphere.friction = L.ballFriction;
                               sphere.restitution = L.ballRestitution;
                               Rigidbody& body = ball.AddComponent<Rigidbody>();
                               body.SetMass(L.ballMass);
                               StuckBallRescue& rescue = ball.AddComponent<StuckBallRescue>();
                               rescue.ballBody = &body;
                               rescue.startPos = L.shootPoint;
                               rescue.floorY = L.stageFloorY;
                               rescue.rescueAfter = L.stageRescueAfter;
                               // Left inactive, so that a copy joins the play when MakeBall has
                               // placed it and switched it on.
                               ball.SetActive(false);
                               return ball;
                           }};
    main.shootPoint = L.shootPoint;
}

float PocketAngle(int k) { return kTwoPi * static_cast<float>(k) / static_cast<float>(L.clunPockets.pockets); }
// Turns a piece so that its local x points away from the centre and its z runs along the circle.
// The minus is needed because a positive turn about y takes +x towards -z, while the angles here
// run from +x to +z.
Quat FacingOut(float angle) { return AngleAxis(-angle * kRadToDeg, {0.0f, 1.0f, 0.0f}); }

// One sensor serves both games: the pocket carries a trigger for the clun and another for the
// rush, each with its own kind. Pocket 0, for example, is x? in the clun and x2 in the rush.
void AddClunPocket(Scene& scene, GameObject& dish, OG_ClunMain& clun, RushChance& rush, int index) {
    const PocketRingShape& P = L.clunPockets;
    const float angle = PocketAngle(index);
    const float midRadius = (P.innerRadius + P.outerRadius) * 0.5f;
    // The open arc at the inner radius, where a pocket is narrowest. The sensor and the lamp take
    // 80 % of it, so a straight box stays clear of the pocket's sides along its whole length.
    const float hollow = kTwoPi / static_cast<float>(P.pockets) * P.pocketShare * P.innerRadius;
    const float pocketFloor = -L.clunBowlDepth - P.pocketDepth;
    GameObject& pocket = scene.CreateObject("ClunPocket" + std::to_string(index), &dish.transform());
    pocket.transform().localPosition =
        Vec3(std::cos(angle), 0.0f, std::sin(angle)) * midRadius + Vec3(0.0f, pocketFloor + P.pocketDepth * 0.5f, 0.0f);
    pocket.transform().localRotation = FacingOut(angle);
    BoxCollider& sensor = pocket.AddComponent<BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {(P.outerRadius - P.innerRadius) * 0.8f, P.pocketDepth * 0.8f, hollow * 0.8f};
    const std::size_t i = static_cast<std::size_t>(index);
    for (auto [type, odds] : {std::pair{OG_ClunTrigger::TriggerType::Clun, L.clunKinds[i]},
                              std::pair{OG_ClunTrigger::TriggerType::Rush, L.rushKinds[i]}}) {
        OG_ClunTrigger& trigger = pocket.AddComponent<OG_ClunTrigger>();
        trigger.clunMain = &clun;
        trigger.rushChance = &rush;
        trigger.triggerType = type;
        trigger.odds = odds;
    }
    // The pocket's floor lit in the colour of its kind in the lottery.
    GameObject& lamp = scene.CreateObject("ClunLamp", &dish.transform());
    lamp.transform().localPosition = Vec3(std::cos(angle), 0.0f, std::sin(angle)) * midRadius + Vec3(0.0f, pocketFloor + 0.004f, 0.0f);
    lamp.transform().localRotation = FacingOut(angle);
    lamp.AddComponent<MeshRenderer>(MeshFactory::Box({(P.outerRadius - P.innerRadius) * 0.8f, 0.006f, hollow * 0.8f}),
                                    KindMaterial(L.clunKinds[i]));
}

// Builds the dish with its pockets, nails and flash, then the ring round it. Dish and ring are
// separate kinematic bodies on the same centre, so that they can turn against each other.
void AddClun(Scene& scene, OvercomeMain& main, OG_ClunMain& clun, RushChance& rush, const Looks& k) {
    GameObject& dish = KinematicBody(scene, "ClunDish", L.clunCentre, clun.clunBody);
    dish.layer = Layers::Define("LotteryDish");
    std::shared_ptr<Mesh> mesh = MeshFactory::Dish(L.clunPockets, L.clunBowlRadius, L.clunBowlDepth, L.clunHubHeight);
    dish.AddComponent<MeshRenderer>(mesh, k.dish);
    MeshCollider& shape = dish.AddComponent<MeshCollider>();
    // The collider takes the same points and triangles as the drawn dish, so balls roll on the
    // shape that is seen.
    for (const MeshVertex& v : mesh->vertices) shape.vertices.push_back(v.position);
    for (std::uint32_t i : mesh->indices) shape.indices.push_back(static_cast<int>(i));
    shape.friction = L.boardFriction;
    shape.restitution = L.boardRestitution;
    for (int i = 0; i < L.clunPockets.pockets; ++i) AddClunPocket(scene, dish, clun, rush, i);

    GameObject& nails = scene.CreateObject("Nails", &dish.transform());
    // The bowl's side is taken as a straight slope from the lip at height 0 down to clunBowlDepth
    // at the pockets' outer radius. A nail circle halfway between the two would meet it at half
    // the depth, -0.08.
    const float slope = L.clunBowlDepth / (L.clunBowlRadius - L.clunPockets.outerRadius);
    const float surfaceY = -(L.clunBowlRadius - L.nailCircle) * slope;
    for (int i = 0; i < L.nailCount; ++i) {
        const float a = kTwoPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(L.nailCount);
        // Raising the centre by 0.3 of the height leaves 0.2 of it sunk in the slope: of 0.08, a
        // nail shows 0.064 and hides 0.016, so no gap opens beneath it.
        Solid(scene, nails, "Nail", Vec3(std::cos(a), 0.0f, std::sin(a)) * L.nailCircle + Vec3(0.0f, surfaceY + L.nailHeight * 0.3f, 0.0f),
              {L.nailRadius * 2.0f, L.nailHeight, L.nailRadius * 2.0f}, k.nail);
    }
    // The nails belong to the rush, so they start switched off and RushChance is given the
    // pointer.
    nails.SetActive(false);
    rush.nailObj = &nails;

    GameObject& flash = scene.CreateObject("PocketEffect", &dish.transform());
    flash.transform().localPosition = {0.0f, -L.clunBowlDepth + L.clunHubHeight + 0.03f, 0.0f};
    flash.AddComponent<MeshRenderer>(MeshFactory::Sphere(0.06f, 12, 20), k.flash);
    flash.SetActive(false);
    clun.pocketEffect = &flash;

    GameObject& ring = KinematicBody(scene, "ClunRing", L.clunCentre, clun.fieldBody);
    const float radius = L.clunRingInnerRadius + L.clunRingThickness * 0.5f;
    // The ring's walls reach from beneath the pockets up to clunRingHeight above the lip. They
    // stand 0.02 outside the lip, too narrow a gap for a ball 0.07 across to slip through.
    const float bottom = -L.clunBowlDepth - L.clunPockets.pocketDepth - L.clunPockets.wallThickness;
    const float height = L.clunRingHeight - bottom;
    // Measured on a circle a little outside the ring's outer face, so neighbouring straight walls
    // overlap at their ends: 2 pi x 0.78 / 24 is about 0.204, where about 0.2 would just close the
    // circle.
    const float length = kTwoPi * (radius + L.clunRingThickness) / static_cast<float>(L.clunRingSegments);
    const Vec3 size(L.clunRingThickness, height, length);
    for (int i = 0; i < L.clunRingSegments; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / static_cast<float>(L.clunRingSegments);
        GameObject& wall = scene.CreateObject("RingWall", &ring.transform());
        wall.layer = Layers::Define("LotteryRing");
        wall.transform().localPosition = Vec3(std::cos(a) * radius, bottom + height * 0.5f, std::sin(a) * radius);
        wall.transform().localRotation = FacingOut(a);
        BoxCollider& box = wall.AddComponent<BoxCollider>();
        box.size = size;
        box.friction = L.boardFriction;
        box.restitution = L.boardRestitution;
        wall.AddComponent<MeshRenderer>(MeshFactory::Box(size), k.ring);
    }
    GameObject& launch = scene.CreateObject("ClunShootPoint");
    launch.transform().localPosition = L.clunCentre + L.clunLaunchOffset;
    clun.clunShootTF = &launch.transform();
    clun.overcomeMain = &main;
    clun.rushChance = &rush;
}

Text& Label(GameObject& parent, const char* name, Vec2 at, Vec2 size, std::string_view text, float fontSize,
            const Color& color = kWhite) {
    Text& t = UiFactory::CreateText(parent, name, UiRectSpec::At(at, size), text, fontSize);
    t.color = color;
    return t;
}

// A label that plays its effect when shown, hidden until then.
Text& AnimatedLabel(GameObject& parent, const char* name, Vec2 at, float fontSize, const Color& color = kGold) {
    Text& t = Label(parent, name, at, {680.0f, 220.0f}, "", fontSize, color);
    t.gameObject().AddComponent<TextEffect>();
    t.gameObject().SetActive(false);
    return t;
}

// Creates the widgets and stores pointers to those the components work with later. Positions count
// from the centre of the parent, so a child of the bet controls or of a window moves along with
// it.
void AddScreen(Scene& scene, OvercomeMain& main, OG_UI& ui, RushChance& rush, RushChanceRewardAd& reward) {
    GameObject& root = UiFactory::CreateCanvas(scene, "OvercomeCanvas").gameObject();
    ui.overcomeMain = &main;
    main.rankingUploader = &BuildRankingUploader(root, RankingType::OVERCOMEGAME);
    // Called when an upload wants the score, so it reads the director's fields at that moment.
    // GameEnd holds the bet controls back until the upload is over, which keeps the figures those
    // of the finished game.
    main.rankingUploader->scoreSource = [&main] {
        return RankingScore::Overcome(main.totalWin, main.totalBet, static_cast<float>(main.multiplier));
    };
    ui.totalBetText = &Label(root, "TotalBetText", {-230.0f, 470.0f}, {240.0f, 60.0f}, "BET 0", 32.0f);
    ui.multiplierText = &Label(root, "MultiplierText", {0.0f, 470.0f}, {240.0f, 70.0f}, "x0", 48.0f, kGold);
    ui.holdText = &Label(root, "HoldText", {230.0f, 470.0f}, {200.0f, 90.0f}, "HOLD\n0", 30.0f, {0.5f, 0.7f, 1.0f, 1.0f});
    ui.totalWinText = &Label(root, "TotalWinText", {0.0f, 400.0f}, {400.0f, 60.0f}, "0", 40.0f, kGold);
    ui.totalWinText->gameObject().AddComponent<TextEffect>();
    ui.pocketResultText = &AnimatedLabel(root, "PocketResultText", {0.0f, 120.0f}, 96.0f);
    ui.notEnoughMedalsText = &AnimatedLabel(root, "NotEnoughMedalsText", {0.0f, -300.0f}, 40.0f, {1.0f, 0.4f, 0.4f, 1.0f});
    ui.notEnoughMedalsText->SetText("メダルが足りません");
    ui.ballCountText = &AnimatedLabel(root, "BallCountText", {0.0f, 150.0f}, 64.0f);
    ui.clunTotalText = &AnimatedLabel(root, "ClunTotalText", {0.0f, 150.0f}, 80.0f);
    ui.repeatText = &AnimatedLabel(root, "RepeatText", {0.0f, -80.0f}, 64.0f, {1.0f, 0.5f, 0.9f, 1.0f});
    ui.rushEndText = &AnimatedLabel(root, "RushEndText", {0.0f, 150.0f}, 72.0f);
    rush.chanceMessageText = &AnimatedLabel(root, "RushChanceMessage", {0.0f, 250.0f}, 88.0f, {1.0f, 0.45f, 0.95f, 1.0f});

    GameObject& bets = UiFactory::CreateRect(root, "BetControll", UiRectSpec::At(L.betControlPosition, {720.0f, 260.0f})).gameObject();
    ui.betControllObj = &bets;
    ui.selectBetText = &Label(bets, "SelectBetText", {0.0f, 0.0f}, {180.0f, 90.0f}, "BET\n10", 34.0f, kGold);
    for (const OvercomeBetButton& b : L.betButtons) {
        const int step = b.value;
        UiFactory::CreateButton(bets, std::string("Bet") + b.label, UiRectSpec::At(b.position, L.betButtonSize),
                                {0.3f, 0.25f, 0.55f, 1.0f}, b.label, 30.0f)
            .onClick.AddListener([&ui, step] { ui.BetButtonPush(step); });
    }
    // The layout gives the start button's place on the screen, but its parent is the bet controls,
    // so their position is taken off: -500 - (-390) = -110.
    UiFactory::CreateButton(bets, "GameStartButton", UiRectSpec::At(L.startButtonPosition - L.betControlPosition, L.startButtonSize),
                            {0.85f, 0.25f, 0.2f, 1.0f}, "START", 48.0f)
        .onClick.AddListener([&ui] { ui.StartButtonPush(); });

    GameObject& back = UiFactory::CreateImage(root, "BackEffect", UiRectSpec::Fill(), {1.0f, 0.6f, 0.95f, 0.25f}).gameObject();
    // The image fills the screen; as a raycast target it could take the taps meant for the
    // buttons.
    back.GetComponent<Image>()->raycastTarget = false;
    back.SetActive(false);
    rush.backEffect = &back;

    Image& info = UiFactory::CreateImage(root, "RushInfoWindow", UiRectSpec::At({0.0f, 0.0f}, {600.0f, 420.0f}), kPanel);
    Label(info.gameObject(), "Title", {0.0f, 140.0f}, {560.0f, 70.0f}, "RUSH CHANCE", 52.0f, {1.0f, 0.45f, 0.95f, 1.0f});
    Label(info.gameObject(), "Body", {0.0f, 30.0f}, {560.0f, 130.0f},
          "ポケットに入るたびに倍率アップ!\nOUTに入ると終了", 28.0f);
    Button& start = UiFactory::CreateButton(info.gameObject(), "RushStartButton", UiRectSpec::At({0.0f, -130.0f}, {260.0f, 90.0f}),
                                            {0.85f, 0.25f, 0.2f, 1.0f}, "START", 44.0f);
    // Starts unresponsive as well as hidden, so showing the window alone does not let the button
    // be pressed. RushChance gets a pointer to each.
    start.interactable = false;
    start.onClick.AddListener([&rush] { rush.StartButtonPush(); });
    rush.rushStartButton = &start;
    info.gameObject().SetActive(false);
    rush.infoWindowRectTF = &info.gameObject();

    GameObject& offer = UiFactory::CreateRect(root, "RushRewardWindow", UiRectSpec::Fill()).gameObject();
    GameObject& window = UiFactory::CreateImage(offer, "MainWindow", UiRectSpec::At({0.0f, 0.0f}, {600.0f, 400.0f}), kPanel).gameObject();
    reward.rewardWindowAnimation = &window.AddComponent<WindowAnimation>();
    GameObject& image = UiFactory::CreateRect(window, "WindowImage", UiRectSpec::Fill()).gameObject();
    Label(image, "Text", {0.0f, 80.0f}, {560.0f, 160.0f}, "動画を見て\nラッシュチャンスを続けますか?", 32.0f);
    reward.showButton = &UiFactory::CreateButton(image, "ShowButton", UiRectSpec::At({-130.0f, -110.0f}, {220.0f, 90.0f}),
                                                 {0.2f, 0.6f, 0.3f, 1.0f}, "見る", 40.0f);
    reward.showButton->onClick.AddListener([&reward] { reward.ShowButton(); });
    reward.cancelButton = &UiFactory::CreateButton(image, "CancelButton", UiRectSpec::At({130.0f, -110.0f}, {220.0f, 90.0f}),
                                                   {0.45f, 0.45f, 0.5f, 1.0f}, "やめる", 40.0f);
    reward.cancelButton->onClick.AddListener([&reward] { reward.CancelButton(); });
    // The full-screen holder stays active; what is hidden is the window inside it, both shrunk to
    // scale 0 and switched off. Showing it takes both steps.
    window.transform().localScale = Vec3{0.0f};
    reward.rewardWindowAnimation->gameObject().SetActive(false);
}

// `move` refers to the director's own pointer, which the pocket triggers use unchecked. The camera
// starts in the first stage's pose, and targetPositions gets one marker per stage in the layout's
// order, so index 0 is the first stage and index 2 the clun.
void AddView(Scene& scene, OG_CameraMove*& move) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.transform().localPosition = L.cameraPositions[0];
    camera.transform().SetLocalEulerAngles(L.cameraEulers[0]);
    Camera& cam = camera.AddComponent<Camera>();
    cam.fieldOfView = L.cameraFov;
    camera.AddComponent<CameraAspect>().targetCamera = &cam;
    move = &camera.AddComponent<OG_CameraMove>();
    GameObject& markers = scene.CreateObject("CameraPositions");
    for (std::size_t i = 0; i < L.cameraPositions.size(); ++i) {
        GameObject& marker = scene.CreateObject("Stage" + std::to_string(i + 1), &markers.transform());
        marker.transform().localPosition = L.cameraPositions[i];
        marker.transform().SetLocalEulerAngles(L.cameraEulers[i]);
        move->targetPositions[i] = &marker.transform();
    }
    GameObject& light = scene.CreateObject("Key Light");
    light.transform().SetLocalEulerAngles(L.lightEuler);
    light.AddComponent<Light>();
}

}  // namespace

void BuildOvercomeScene(Scene& scene) {
    // Before any body joins: gravity set later reaches only awake bodies.
    scene.physics().SetGravity(L.gravity);
    // Dish and ring turn round the same centre with hardly a gap between them, so contacts between
    // these two layers are switched off; this pair setting leaves the balls' contacts with either
    // as they are.
    scene.physics().SetLayerCollision(Layers::Define("LotteryDish"), Layers::Define("LotteryRing"), false);
    const Looks looks;
    OvercomeMain& main = scene.CreateObject("OvercomeMain").AddComponent<OvercomeMain>();
    AddView(scene, main.cameraMove);
    SetBallTemplate(main, looks);
    AddFirstStage(scene, main, looks);
    AddSecondStage(scene, main, looks);
    GameObject& clunObject = scene.CreateObject("OG_ClunMain");
    OG_ClunMain& clun = clunObject.AddComponent<OG_ClunMain>();
    RushChance& rush = clunObject.AddComponent<RushChance>();
    rush.clunMain = &clun;
    RushChanceRewardAd& reward = scene.CreateObject("RushChanceRewardAd").AddComponent<RushChanceRewardAd>();
    rush.rushChanceRewardAd = &reward;
    main.clunMain = &clun;
    AddClun(scene, main, clun, rush, looks);
    OG_UI& ui = scene.CreateObject("OG_UI").AddComponent<OG_UI>();
    main.og_UI = &ui;
    AddScreen(scene, main, ui, rush, reward);
}

}  // namespace medal
