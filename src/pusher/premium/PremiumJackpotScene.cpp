/*
 * Puts together the premium jackpot chance in one pass and leaves a PMJPCMain holding pointers to
 * the pieces it will drive. BuildPremiumJackpotChance makes the view rectangle first, then
 * BuildRing makes the physical side along with the PMJPCMain itself, and BuildPanel fills in that
 * object's UI pointers, so the order cannot be swapped. Sizes and positions come mostly from
 * kPMJPCLayout and kPMJPCPanel. The finished object is handed to PusherMain at the very end.
 */
#include "pusher/premium/PremiumJackpotScene.h"

#include <cmath>
#include <string>

#include "core/FontManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"
#include "pusher/CameraController.h"
#include "pusher/ChanceText.h"
#include "pusher/LotteryDishBuild.h"
#include "pusher/PusherChanceScene.h"
#include "pusher/PusherMain.h"
#include "pusher/premium/PMJPCMain.h"
#include "pusher/premium/PMJPCTrigger.h"
#include "pusher/premium/PremiumJackpotLayout.h"

namespace medal {

namespace {

using Cam = CameraController::CameraPositionType;
using S = FontManager::SamarinType;
using Odds = PMJPCMain::Odds;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kPlus{0.45f, 0.9f, 1.0f, 1.0f};
constexpr Color kPanel{0.06f, 0.02f, 0.1f, 0.85f};
// Alpha is 0, so a ladder step's backing starts invisible; its words carry their own opaque
// colour.
constexpr Color kStepGrey{0.5f, 0.5f, 0.5f, 0.0f};

// The PLUS2 text holds a line break, which BuildPocket allows for when it picks the text size. A
// value outside the cases gives an empty label.
const char* Label(Odds odds) {
    switch (odds) {
        case Odds::JP: return "JP";
        case Odds::PLUS2: return "BALL\n+1";
        case Odds::_10: return "10";
        case Odds::_50: return "50";
        case Odds::_100: return "100";
    }
    return "";
}

// Makes a box whose collider and mesh share one size, so what is seen is what the ball hits. The
// position is the box's centre in the parent's space, so callers shift by half a thickness to put
// a face on a given plane.
void Solid(Scene& scene, Transform& parent, const char* name, const Vec3& at, const Vec3& size, const std::shared_ptr<Material>& look) {
    const PMJPCLayout& P = kPMJPCLayout;
    GameObject& part = scene.CreateObject(name, &parent);
    part.transform().localPosition = at;
    BoxCollider& box = part.AddComponent<BoxCollider>();
    box.size = size;
    box.friction = P.friction;
    box.restitution = P.restitution;
    part.AddComponent<MeshRenderer>(MeshFactory::Box(size), look);
}

// Puts the sensor and its trigger on the same object, and gives the trigger its way back to main.
// The index k must be below the number of pockets in the layout, as it also picks the odds.
PMJPCTrigger& BuildPocket(Scene& scene, GameObject& ring, GameObject& labels, PMJPCMain& main, int k) {
    const PMJPCLayout& P = kPMJPCLayout;
    const int pockets = static_cast<int>(P.pockets.size());
    PocketSensor& sensor = BuildPocketSensor(scene, ring, "PMJPCPocket" + std::to_string(k), P, pockets, k);
    PMJPCTrigger& pocket = sensor.gameObject().AddComponent<PMJPCTrigger>();
    pocket.pmjpcMain = &main;
    pocket.odds = P.pockets[static_cast<std::size_t>(k)];
    pocket.labelOffset = PocketLabelOffset(P, pockets, k, P.labelLift);
    // The callbacks hold a reference to the trigger, so it must stay alive as long as the sensor
    // can fire. Taking the trigger off this object alone would leave them dangling.
    sensor.onEnter = [&pocket](PocketSensor&, GameObject& ball) { pocket.BallIn(ball); };
    sensor.onRest = [&pocket](PocketSensor&, GameObject& ball) { pocket.BallAtRest(ball); };
    const Color ink = pocket.odds == Odds::JP ? kGold : pocket.odds == Odds::PLUS2 ? kPlus : kWhite;
    // The two-line PLUS2 label is set at 0.6 of the normal size: two lines then take about 1.2
    // normal line heights and still suit the same 150 by 90 box.
    pocket.oddsText = &ChanceWords(labels, "PMJPCLabel" + std::to_string(k), UiRectSpec::At({0.0f, 0.0f}, {150.0f, 90.0f}),
                             Label(pocket.odds), P.labelSize * (pocket.odds == Odds::PLUS2 ? 0.6f : 1.0f), ink,
                             pocket.odds == Odds::JP ? S::PremiumJP : S::Default);
    return pocket;
}

// The chute the lift lets the ball out onto: a floor, two side walls and an end wall at the top,
// sloping from outside the fence down over it, so the ball rolls back onto the bowl's far slope.
void BuildReturnChute(Scene& scene, Transform& field) {
    const PMJPCLayout& P = kPMJPCLayout;
    // The vector from the low end to the high end gives both the length and the tilt. With a run
    // of (0, 0.3, 0.4) the length is 0.5 and the turn about x is -36.9 degrees, which takes local
    // z to (0, 0.6, 0.8). The turn ignores x, so both ends need the same x or the chute would miss
    // them.
    const Vec3 run = P.chuteTop - P.chuteBottom;
    const float length = glm::length(run);
    GameObject& chute = scene.CreateObject("ReturnChute", &field);
    chute.transform().localPosition = P.centre + (P.chuteTop + P.chuteBottom) * 0.5f;
    // Its own z runs up the chute.
    chute.transform().localRotation = AngleAxis(-std::atan2(run.y, run.z) * kRadToDeg, {1.0f, 0.0f, 0.0f});
    auto look = Material::Create("ReturnChute", {0.45f, 0.3f, 0.6f, 1.0f}, 0.5f, 0.6f);
    const float side = 0.01f;
    Transform& c = chute.transform();
    // Lowered by half its thickness, so the floor's upper face lies exactly on the line between
    // the two chute points. The extra width carries it under both side walls.
    Solid(scene, c, "ChuteFloor", {0.0f, -P.chuteFloor * 0.5f, 0.0f}, {P.chuteWidth + 2.0f * side, P.chuteFloor, length}, look);
    for (const float x : {-1.0f, 1.0f}) {
        // Offset by half the wall's own thickness as well, which keeps the full chuteWidth free
        // between the inner faces.
        Solid(scene, c, "ChuteWall", {x * (P.chuteWidth + side) * 0.5f, P.chuteWall * 0.5f, 0.0f}, {side, P.chuteWall, length}, look);
    }
    // Only the high end is closed, with the wall's outer face flush with the end of the floor. The
    // low end stays open for the ball to roll out.
    Solid(scene, c, "ChuteEnd", {0.0f, P.chuteWall * 0.5f, (length - side) * 0.5f}, {P.chuteWidth, P.chuteWall, side}, look);
}

PMJPCMain& BuildRing(Scene& scene, GameObject& view, const TableChanceRefs& r) {
    const PMJPCLayout& P = kPMJPCLayout;
    const int pockets = static_cast<int>(P.pockets.size());
    // The ring, its fence and the chute, in the physics world only while the chance plays.
    GameObject& field = scene.CreateObject("PMJPCField");
    // The ring, fence and chute hang under field, so switching that one object takes them all
    // along. The ball and the return zone are created outside it and are not affected by it.
    const BuiltDish ring = BuildTurningDish(scene, field.transform(), "PMJPCRing", P, pockets,
                                            Material::Create("PMJPCRing", {0.85f, 0.55f, 0.95f, 1.0f}, 0.85f, 0.8f));
    BuildDishFence(scene, field.transform(), "PMJPCFence", P, Material::Create("PMJPCFence", {0.25f, 0.1f, 0.3f, 1.0f}, 0.3f, 0.5f));
    BuildReturnChute(scene, field.transform());
    // The ball is first served where the lift lets it out, and rolls down the chute like every later ball.
    const BuiltBall ball = BuildLotteryBall(scene, "PMJPCBall", P);

    // The chance's own object is the return zone, over the chute's lower end.
    GameObject& holder = scene.CreateObject("PMJPCMain");
    // Half the zone's length up the slope from the low end, then raised by a ball radius to about
    // where the centre of a rolling ball passes. The box is not tilted with the chute.
    const Vec3 zoneAt = P.chuteBottom + glm::normalize(P.chuteTop - P.chuteBottom) * (P.zoneLength * 0.5f);
    holder.transform().localPosition = P.centre + zoneAt + Vec3(0.0f, P.ballRadius, 0.0f);
    BoxCollider& zone = holder.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {P.chuteWidth, P.chuteWall * 2.0f, P.zoneLength};
    PMJPCMain& main = holder.AddComponent<PMJPCMain>();
    main.pusherMain = &r.main;
    main.ringBody = &ring.body;
    main.fieldObj = &field;
    main.turningDish = &ring.turning;
    main.returnZone = &zone;
    main.ballBody = &ball.body;
    main.rescue = &ball.rescue;
    main.mainCamera = &r.camera;
    GameObject& labels = UiFactory::CreateRect(view, "PMJPCLabels", UiRectSpec::Fill()).gameObject();
    // Needs main to exist already, since the triggers point back to it. Entry k of the list is
    // pocket k of the layout, so the order must be kept.
    for (int k = 0; k < pockets; ++k) main.pmjpcTriggers.push_back(&BuildPocket(scene, ring.object, labels, main, k));

    const auto sparks = [&](const char* name, const Vec3& at) {
        GameObject& o = scene.CreateObject(name);
        o.transform().localPosition = at;
        ParticleEmitter& e = o.AddComponent<ParticleEmitter>();
        e.settings = ParticleEmitter::Sparks();
        return &e;
    };
    main.jpEffect = sparks("PMJPCJPEffect", P.centre + Vec3(0.0f, 0.3f, 0.0f));
    for (int k = 0; k < PMJPCMain::STEPS; ++k) {
        // The offset k - 1 puts steps 0, 1 and 2 at x -0.45, 0 and 0.45, a row centred on the ring
        // for three steps. Another STEPS value would need another offset.
        main.stepEffects[static_cast<std::size_t>(k)] =
            sparks("PMJPCStepEffect", P.centre + Vec3(0.45f * static_cast<float>(k - 1), 0.6f, -0.6f));
    }

    // Dereferenced directly, so the camera controller must already have its PJPChance marker when
    // this runs.
    Transform& marker = *r.cameraController.cameraPositions[static_cast<std::size_t>(Cam::PJPChance)];
    marker.localPosition = P.centre + P.viewFrom;
    marker.SetLocalEulerAngles({P.viewPitch, 0.0f, 0.0f});
    return main;
}

// The panel over the ring: the title and the premium value at the top with the ladder, the
// running total and the shots left at the bottom.
void BuildPanel(GameObject& view, PMJPCMain& main) {
    const PMJPCPanelLayout& L = kPMJPCPanel;
    GameObject& root = UiFactory::CreateRect(view, "PMJPCPanel", UiRectSpec::Fill()).gameObject();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    // The panel is hidden twice over: by this zero alpha and by the inactive root at the end.
    // Showing it takes both, activating the root and raising the alpha.
    group.alpha = 0.0f;
    group.blocksRaycasts = false;
    main.canvasGroup = &group;
    ChanceWords(root, "Title", UiRectSpec::At(L.titleAt, {700.0f, 80.0f}), "PREMIUM JACKPOT", 56.0f, kGold, S::PremiumJP);
    for (int k = 0; k < PMJPCMain::STEPS; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        // The layout's step positions and words are indexed by the same k, so they need at least
        // STEPS entries.
        Image& step = UiFactory::CreateImage(root, "JPStep" + std::to_string(k), UiRectSpec::At(L.stepAt[i], L.stepSize), kStepGrey);
        step.raycastTarget = false;
        ChanceWords(step.gameObject(), "Words", UiRectSpec::Fill(), L.stepWords[i], 34.0f, {0.15f, 0.05f, 0.2f, 1.0f});
        main.jpStepImages[i] = &step;
    }
    Image& valueBack = UiFactory::CreateImage(root, "ValueBack", UiRectSpec::At(L.valueAt, {420.0f, 80.0f}), kPanel);
    valueBack.raycastTarget = false;
    main.jpValueText = &ChanceWords(valueBack.gameObject(), "JPValueText", UiRectSpec::Fill(), "", 56.0f, kGold, S::GoldText);
    Image& totalBack = UiFactory::CreateImage(root, "TotalBack", UiRectSpec::At(L.totalAt, {460.0f, 110.0f}), kPanel);
    totalBack.raycastTarget = false;
    ChanceWords(totalBack.gameObject(), "TotalLabel", UiRectSpec::At({-160.0f, 0.0f}, {120.0f, 60.0f}), "TOTAL", 30.0f, kWhite);
    main.totalWinText = &ChanceWords(totalBack.gameObject(), "TotalWinText", UiRectSpec::At({60.0f, 0.0f}, {300.0f, 100.0f}), "0", 80.0f,
                               kGold, S::GoldText);
    Text& shots = ChanceWords(root, "BallCountText", UiRectSpec::At(L.shotsAt, {500.0f, 90.0f}), "", 60.0f, kWhite);
    shots.font = nullptr;  // the plain font: it has the kana
    TextEffect& effect = shots.gameObject().AddComponent<TextEffect>();
    effect.kind = TextEffectKind::Pop;
    shots.gameObject().SetActive(false);
    // What main keeps is the effect, not the text; the Text to write into sits on the same object.
    main.ballCountText = &effect;
    root.SetActive(false);
}

}  // namespace

// The labels and the panel both go under view, so hiding that one object hides them together.
void BuildPremiumJackpotChance(Scene& scene, GameObject& canvas, const TableChanceRefs& r) {
    // What belongs to the ring's view is shown only while the camera is there.
    GameObject& view = UiFactory::CreateRect(canvas, "PremiumJackpotView", UiRectSpec::Fill()).gameObject();
    PMJPCMain& main = BuildRing(scene, view, r);
    BuildPanel(view, main);
    main.chanceView = &view;
    r.main.pmjpcMain = &main;
}

}  // namespace medal
