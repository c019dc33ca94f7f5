/*
 * Builds the premium chance from kPremiumLayout: two plates of tiles with holes, one ball, the
 * labels, a banner and two camera viewpoints. BuildPremiumChance creates the PMCMain first,
 * because BuildPlate passes it on to BuildHole, which stores its address in the hole triggers and
 * adds them to its list. The two plates share that list, the first plate's triggers coming before
 * the second's. PusherMain receives the PMCMain only when the rest is wired.
 */
#include "pusher/premium/PremiumScene.h"

#include <string>

#include "core/FontManager.h"
#include "core/MaterialManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"
#include "pusher/CameraController.h"
#include "pusher/PusherChanceScene.h"
#include "pusher/PusherMain.h"
#include "pusher/premium/PMCTrigger.h"
#include "pusher/premium/PremiumLayout.h"

namespace medal {

namespace {

using Cam = CameraController::CameraPositionType;
using Odds = PMCMain::Odds;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

// The text also goes into object names, so holes with the same prize share a name, such as
// PremiumHole_50. A lookup by name cannot tell them apart.
const char* Label(Odds odds) {
    switch (odds) {
        case Odds::Next: return "NEXT";
        case Odds::PMJPC: return "PMJPC";
        case Odds::SJPC: return "SJPC";
        case Odds::_50: return "50";
        case Odds::_75: return "75";
        case Odds::_100: return "100";
    }
    return "";
}

// Constructing a Looks creates three materials, so one instance is made per build and passed by
// reference to both plates.
struct Looks {
    std::shared_ptr<Material> tile = Material::Create("PremiumPlate", {0.55f, 0.45f, 0.7f, 1.0f}, 0.5f, 0.6f);
    std::shared_ptr<Material> rim = Material::Create("PremiumRim", {0.35f, 0.2f, 0.45f, 1.0f}, 0.3f, 0.5f);
    std::shared_ptr<Material> cup = Material::Create("PremiumCup", {0.2f, 0.1f, 0.25f, 1.0f}, 0.2f, 0.3f);
};

// The position is the part's centre in the plate's space, and the part is a child of the plate, so
// it follows when the plate tilts. It gets no Rigidbody of its own; the body sits on the plate.
void Solid(Scene& scene, GameObject& plate, const char* name, const Vec3& at, const Vec3& size,
           const std::shared_ptr<Material>& look) {
    const PremiumLayout& P = kPremiumLayout;
    GameObject& part = scene.CreateObject(name, &plate.transform());
    part.transform().localPosition = at;
    BoxCollider& box = part.AddComponent<BoxCollider>();
    box.size = size;
    box.friction = P.friction;
    box.restitution = P.restitution;
    part.AddComponent<MeshRenderer>(MeshFactory::Box(size), look);
}

// A hole's cup (for every hole but a Next one) and the trigger volume that tells the ball came in.
void BuildHole(Scene& scene, GameObject& plate, Rigidbody& body, GameObject& labels, PMCMain& pmc,
               const PremiumHole& hole, const Vec3& at, const Looks& looks) {
    const PremiumLayout& P = kPremiumLayout;
    const float half = P.cell * 0.5f;
    // Measured from the middle of the tile: half a tile down to its underside, then the cup's
    // depth. With the layout's numbers that is -0.015 - 0.1 = -0.115.
    const float bottom = -P.tileThickness * 0.5f - P.cupDepth;
    if (hole.odds != Odds::Next) {
        // Centres the walls between the cup's bottom and the tile's underside: -0.115 + 0.05 =
        // -0.065, so they span -0.115 to -0.015. They stand on the cell's edges, half under the
        // neighbouring tiles, and leave an opening of 0.17 for a ball 0.07 wide.
        const float wallY = bottom + P.cupDepth * 0.5f;
        Solid(scene, plate, "CupBottom", at + Vec3(0.0f, bottom, 0.0f), {P.cell, P.rimThickness, P.cell}, looks.cup);
        Solid(scene, plate, "CupWall", at + Vec3(-half, wallY, 0.0f), {P.rimThickness, P.cupDepth, P.cell}, looks.cup);
        Solid(scene, plate, "CupWall", at + Vec3(half, wallY, 0.0f), {P.rimThickness, P.cupDepth, P.cell}, looks.cup);
        Solid(scene, plate, "CupWall", at + Vec3(0.0f, wallY, -half), {P.cell, P.cupDepth, P.rimThickness}, looks.cup);
        Solid(scene, plate, "CupWall", at + Vec3(0.0f, wallY, half), {P.cell, P.cupDepth, P.rimThickness}, looks.cup);
    }
    GameObject& sensorObject = scene.CreateObject(std::string("PremiumHole_") + Label(hole.odds), &plate.transform());
    // Inside the cup, or just under a Next hole, so the ball has left the plate when it fires.
    sensorObject.transform().localPosition = at + Vec3(0.0f, bottom * 0.6f, 0.0f);
    BoxCollider& volume = sensorObject.AddComponent<BoxCollider>();
    volume.isTrigger = true;
    // The volume is 0.16 wide, just inside the cup's 0.17 opening, and spans heights -0.089 to
    // -0.049. A ball resting on the cup's floor at -0.1 reaches up to -0.03 and so still overlaps
    // it. Changing cupDepth moves and scales the volume with the cup.
    volume.size = {P.cell * 0.8f, P.cupDepth * 0.4f, P.cell * 0.8f};
    PocketSensor& sensor = sensorObject.AddComponent<PocketSensor>();
    PMCTrigger& trigger = sensorObject.AddComponent<PMCTrigger>();
    trigger.pmcMain = &pmc;
    trigger.pocketCollider = &volume;
    trigger.odds = hole.odds;
    trigger.plate = &body;
    trigger.labelOffset = at + Vec3(0.0f, P.labelLift, 0.0f);
    // Holds the trigger by reference, so the trigger must not be removed from this object while
    // the sensor remains.
    sensor.onEnter = [&trigger](PocketSensor&, GameObject& ball) { trigger.BallIn(ball); };
    const bool jackpot = hole.odds == Odds::PMJPC || hole.odds == Odds::SJPC;
    Text& label = UiFactory::CreateText(labels, std::string("PremiumLabel_") + Label(hole.odds),
                                        UiRectSpec::At({0.0f, 0.0f}, {140.0f, 60.0f}), Label(hole.odds), P.labelSize,
                                        FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin));
    label.color = jackpot ? kGold : kWhite;
    label.look = FontManager::I()->GetSamarinMaterial(FontManager::SamarinType::Default);
    trigger.oddsText = &label;
    pmc.pmcTriggers.push_back(&trigger);
}

// Writes to found only when it returns true, so the caller sets it to null beforehand. The search
// stops at the first match, while BuildPlate builds every listed hole: a cell listed twice would
// get two cups and two triggers.
bool IsHole(const PremiumPlate& plate, int column, int row, const PremiumHole** found) {
    for (const PremiumHole& hole : plate.holes) {
        if (hole.column == column && hole.row == row) {
            *found = &hole;
            return true;
        }
    }
    return false;
}

Rigidbody& BuildPlate(Scene& scene, const char* name, const PremiumPlate& layout, GameObject& labels, PMCMain& pmc,
                      const Looks& looks) {
    const PremiumLayout& P = kPremiumLayout;
    GameObject& plate = scene.CreateObject(name);
    plate.transform().localPosition = layout.centre;
    const float width = P.cell * static_cast<float>(layout.columns);
    const float depth = P.cell * static_cast<float>(layout.rows);
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            // Cell centres are laid out around the plate's middle. Five columns of 0.2 give x from
            // -0.4 to 0.4 with column 2 at 0; six give -0.5 to 0.5 with no column at 0. Row 0 has
            // the smallest z.
            const Vec3 at{(static_cast<float>(column) + 0.5f) * P.cell - width * 0.5f, 0.0f,
                          (static_cast<float>(row) + 0.5f) * P.cell - depth * 0.5f};
            const PremiumHole* hole = nullptr;
            if (!IsHole(layout, column, row, &hole)) {
                Solid(scene, plate, "Tile", at, {P.cell, P.tileThickness, P.cell}, looks.tile);
            }
        }
    }
    // Puts the rim's lower edge level with the tiles' underside. With the layout's numbers it is
    // centred at 0.035 and spans -0.015 to 0.085, standing 0.07 above the tiles, one ball's
    // diameter.
    const float rimY = (P.rimHeight - P.tileThickness) * 0.5f;
    // The front and back rims are longer by two rim thicknesses to fill the corners; the side rims
    // cover only the depth, so the pieces meet without overlapping.
    const float overall = width + 2.0f * P.rimThickness;
    Solid(scene, plate, "Rim", {0.0f, rimY, -(depth + P.rimThickness) * 0.5f}, {overall, P.rimHeight, P.rimThickness}, looks.rim);
    Solid(scene, plate, "Rim", {0.0f, rimY, (depth + P.rimThickness) * 0.5f}, {overall, P.rimHeight, P.rimThickness}, looks.rim);
    Solid(scene, plate, "Rim", {-(width + P.rimThickness) * 0.5f, rimY, 0.0f}, {P.rimThickness, P.rimHeight, depth}, looks.rim);
    Solid(scene, plate, "Rim", {(width + P.rimThickness) * 0.5f, rimY, 0.0f}, {P.rimThickness, P.rimHeight, depth}, looks.rim);
    // The body has to exist before the holes are built, because their triggers store its address.
    // Being kinematic, it is moved by code and the ball's weight does not push it.
    Rigidbody& body = plate.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    for (const PremiumHole& hole : layout.holes) {
        // Must stay the same formula as for the tiles above, or the cups and sensors would no
        // longer sit under the gaps. A hole outside the grid would get a cup but leave no gap.
        const Vec3 at{(static_cast<float>(hole.column) + 0.5f) * P.cell - width * 0.5f, 0.0f,
                      (static_cast<float>(hole.row) + 0.5f) * P.cell - depth * 0.5f};
        BuildHole(scene, plate, body, labels, pmc, hole, at, looks);
    }
    return body;
}

// A missing marker is skipped quietly, leaving the chance without that viewpoint. From 3.4 above
// and 2.4 in front, a 56 degree pitch meets the plate's level about 2.3 further on, close to its
// centre.
void PlaceView(const TableChanceRefs& r, Cam type, const Vec3& over) {
    const PremiumLayout& P = kPremiumLayout;
    Transform* marker = r.cameraController.cameraPositions[static_cast<std::size_t>(type)];
    if (!marker) return;
    marker->localPosition = over + P.viewFrom;
    marker->SetLocalEulerAngles({P.viewPitch, 0.0f, 0.0f});
}

}  // namespace

void BuildPremiumChance(Scene& scene, GameObject& canvas, const TableChanceRefs& r) {
    const PremiumLayout& P = kPremiumLayout;
    const Looks looks;
    GameObject& holder = scene.CreateObject("PremiumChance");
    PMCMain& pmc = holder.AddComponent<PMCMain>();
    pmc.pusherMain = &r.main;
    pmc.mainCamera = &r.camera;
    GameObject& labels = UiFactory::CreateRect(canvas, "PremiumLabels", UiRectSpec::Fill()).gameObject();
    pmc.fieldBody1 = &BuildPlate(scene, "PremiumPlate1", P.first, labels, pmc, looks);
    pmc.fieldBody2 = &BuildPlate(scene, "PremiumPlate2", P.second, labels, pmc, looks);
    // Works out to (17, 1.7, 1.3). The first plate's rim ends at z 1.03, so the ball falls clear
    // of it, and it comes down on row 2 of the second plate, which has no holes.
    pmc.secondStartPos = P.second.centre + P.secondDrop;
    PlaceView(r, Cam::PremiumChance1, P.first.centre);
    PlaceView(r, Cam::PremiumChance2, P.second.centre);

    GameObject& ball = scene.CreateObject("PremiumBall");
    ball.tag = "LotteryBall";
    // Above the middle tile of the first plate, column 2 and row 2, which is not a hole. From 0.15
    // up, the ball's underside has 0.1 to fall to the tile.
    ball.transform().localPosition = P.first.centre + P.ballDrop;
    ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(P.ballRadius, 12, 20), MaterialManager::I()->fieldBallMaterial);
    SphereCollider& shape = ball.AddComponent<SphereCollider>();
    shape.radius = P.ballRadius;
    shape.friction = P.friction;
    shape.restitution = P.restitution;
    Rigidbody& ballBody = ball.AddComponent<Rigidbody>();
    ballBody.SetMass(P.ballMass);
    StuckBallRescue& rescue = ball.AddComponent<StuckBallRescue>();
    rescue.ballBody = &ballBody;
    rescue.floorY = P.lostBelow;
    rescue.rescueAfter = P.rescueAfter;
    pmc.ballBody = &ballBody;
    pmc.rescue = &rescue;

    Text& banner = UiFactory::CreateText(canvas, "PremiumWinupText", UiRectSpec::At({0.0f, -400.0f}, {700.0f, 300.0f}), "", 110.0f,
                                         FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin));
    TextEffect& effect = banner.gameObject().AddComponent<TextEffect>();
    effect.kind = TextEffectKind::Pop;
    banner.gameObject().SetActive(false);
    // The banner starts empty and inactive, and only its effect is kept; the Text is found on the
    // same object.
    pmc.winupText = &effect;
    r.main.pmcMain = &pmc;
}

}  // namespace medal
