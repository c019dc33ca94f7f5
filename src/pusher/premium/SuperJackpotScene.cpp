/*
 * Builds the chance's objects once and leaves their running to SJPCMain, whose pointers it fills
 * on the way. The rings come first, since sensors and closing cubes are placed on them; the
 * controller follows, because each pocket keeps a pointer to it and is stored in one of its
 * arrays. In play, a sensor's onEnter hands the ball to the SJPCTrigger beside it, which asks the
 * controller whether to take it. Sizes, prizes and viewpoints come from kSJPCLayout.
 */
#include "pusher/premium/SuperJackpotScene.h"

#include <string>

#include "core/FontManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"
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
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/SJPCTrigger.h"
#include "pusher/premium/SuperJackpotLayout.h"

namespace medal {

namespace {

using Cam = CameraController::CameraPositionType;
using S = FontManager::SamarinType;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kSuper{1.0f, 0.45f, 0.85f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kPanel{0.04f, 0.03f, 0.1f, 0.85f};

// What a pocket's label says before any multiplier.
std::string LabelOf(SJPCOdds odds) {
    // The enum's value doubles as the printed factor: X3 gives "X3".
    if (IsMultiplier(odds)) return "X" + std::to_string(static_cast<int>(odds));
    if (odds == SJPCOdds::SJP) return "SUPER\nJP";
    return "";  // a medal win is written by the pocket itself
}

// Index k ties together the prize in the layout, the sensor's place on the ring and the slot in
// the controller's array, so `pockets` must match the arrays that `outer` selects: 12 or 8.
void BuildRingPockets(Scene& scene, const BuiltDish& ring, const SJPCRingLayout& R, int pockets, bool outer, GameObject& labels,
                      SJPCMain& sjpc) {
    const SuperJackpotLayout& L = kSJPCLayout;
    for (int k = 0; k < pockets; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const SJPCOdds odds = outer ? L.outerPockets[i] : L.innerPockets[i];
        const std::string name = std::string(outer ? "SJPCOuterPocket" : "SJPCInnerPocket") + std::to_string(k);
        PocketSensor& sensor = BuildPocketSensor(scene, ring.object, name, R, pockets, k);
        SJPCTrigger& pocket = sensor.gameObject().AddComponent<SJPCTrigger>();
        pocket.sjpcMain = &sjpc;
        pocket.pocketCollider = &sensor;
        pocket.odds = odds;
        pocket.ring = &ring.body;
        pocket.labelOffset = PocketLabelOffset(R, pockets, k, L.labelLift);
        // The capture refers to the component itself, not to the loop's local name, so it stays
        // valid after this pass for as long as the component lives.
        sensor.onEnter = [&pocket](PocketSensor&, GameObject& ball) { pocket.BallIn(ball); };
        const bool jackpot = odds == SJPCOdds::SJP;
        const Color ink = IsMultiplier(odds) ? SJPCMain::MultiplierColor(static_cast<int>(odds)) : jackpot ? kSuper : kGold;
        pocket.oddsText = &ChanceWords(labels, name, UiRectSpec::At({0.0f, 0.0f}, {150.0f, 90.0f}), LabelOf(odds),
                                 outer ? L.outerLabelSize : L.innerLabelSize, ink,
                                 jackpot ? S::SuperJP : IsMultiplier(odds) ? S::Default : S::GoldText);
        // Needs oddsText, so it follows the label's creation. It fills the labels LabelOf left
        // empty, _200 becoming 200 over WIN, and returns early for multipliers and the jackpot.
        pocket.ResetText();
        (outer ? sjpc.sjpcTriggers_outSide[i] : sjpc.sjpcTriggers_inSide[i]) = &pocket;
    }
}

void PlaceView(const TableChanceRefs& r, Cam type, const Vec3& from, float pitch) {
    // The enum's value is the index, so cameraPositions must already hold a marker for `type`.
    Transform& marker = *r.cameraController.cameraPositions[static_cast<std::size_t>(type)];
    marker.localPosition = from;
    marker.SetLocalEulerAngles({pitch, 0.0f, 0.0f});
}

void BuildDisplays(GameObject& view, SJPCMain& sjpc) {
    const SuperJackpotLayout& L = kSJPCLayout;
    // Centred between title and value: (130, 505) and (130, 445) give (130, 475).
    Image& back = UiFactory::CreateImage(view, "SJPValueBack", UiRectSpec::At((L.valueTitleAt + L.valueTextAt) * 0.5f, {340.0f, 140.0f}), kPanel);
    back.raycastTarget = false;
    ChanceWords(view, "SJPValueTitle", UiRectSpec::At(L.valueTitleAt, {320.0f, 50.0f}), "SUPER JACKPOT", 34.0f, kSuper, S::SuperJP);
    Text& value = ChanceWords(view, "SJPValueText", UiRectSpec::At(L.valueTextAt, {320.0f, 80.0f}), "", 70.0f, kWhite, S::SuperJP);
    sjpc.sjpValueText = &value.gameObject().AddComponent<TextEffect>();
    sjpc.sjpValueText->kind = TextEffectKind::Rise;
    sjpc.multiText = &ChanceWords(view, "MultiText", UiRectSpec::At(L.multiTextAt, {260.0f, 150.0f}), "", 130.0f, kWhite, S::Default);
    sjpc.multiText->gameObject().SetActive(false);
}

}  // namespace

void BuildSuperJackpot(Scene& scene, GameObject& canvas, const TableChanceRefs& r) {
    const SuperJackpotLayout& L = kSJPCLayout;
    constexpr int OUTER = SJPCMain::OUTER_POCKETS, INNER = SJPCMain::INNER_POCKETS;
    // Both rings and the fence, in the physics world only while a super jackpot chance plays.
    GameObject& field = scene.CreateObject("SJPCField");
    field.transform().localPosition = L.centre;
    const BuiltDish outer = BuildTurningDish(scene, field.transform(), "SJPCOuterRing", L.outer, OUTER,
                                             Material::Create("SJPCOuterRing", {0.75f, 0.35f, 0.85f, 1.0f}, 0.85f, 0.8f));
    const BuiltDish inner = BuildTurningDish(scene, field.transform(), "SJPCInnerRing", L.inner, INNER,
                                             Material::Create("SJPCInnerRing", {0.95f, 0.8f, 0.45f, 1.0f}, 0.85f, 0.8f));
    BuildDishFence(scene, field.transform(), "SJPCFence", L.outer, Material::Create("SJPCFence", {0.25f, 0.1f, 0.3f, 1.0f}, 0.3f, 0.5f));
    const BuiltBall ball = BuildLotteryBall(scene, "SJPCBall", L.outer);
    // The ball is not handed the field's transform, so the field's centre is added here: (-8, 2,
    // 0.5) plus the drop (0, 0.06, 0.95) gives (-8, 2.06, 1.45).
    ball.body.transform().SetPosition(L.centre + L.outer.centre + L.outer.ballDrop);

    SJPCMain& sjpc = scene.CreateObject("SJPCMain").AddComponent<SJPCMain>();
    sjpc.pusherMain = &r.main;
    // The pointer is copied now, so the jackpot chance must have set it before this call; a later
    // change in the director would not reach sjpc.
    sjpc.jpChanceUI = r.main.jpChanceUI;
    // `outer` and `inner` are locals, but their members are references, so the addresses taken
    // here and in BuildRingPockets point at the scene's own components and outlive this function.
    sjpc.ringBody1 = &outer.body;
    sjpc.ringBody2 = &inner.body;
    sjpc.outRing = &outer.turning;
    sjpc.inRing = &inner.turning;
    sjpc.fieldObj = &field;
    sjpc.ballBody = &ball.body;
    sjpc.rescue = &ball.rescue;
    sjpc.innerStartPos = L.centre + L.inner.centre + L.inner.ballDrop;
    sjpc.mainCamera = &r.camera;

    // What belongs to the rings' view is shown only while the camera is there.
    GameObject& view = UiFactory::CreateRect(canvas, "SuperJackpotChanceView", UiRectSpec::Fill()).gameObject();
    sjpc.chanceView = &view;
    GameObject& labels = UiFactory::CreateRect(view, "SJPCLabels", UiRectSpec::Fill()).gameObject();
    BuildRingPockets(scene, outer, L.outer, OUTER, true, labels, sjpc);
    BuildRingPockets(scene, inner, L.inner, INNER, false, labels, sjpc);
    auto cubeLook = Material::Create("SJPCCloseCube", {0.3f, 0.3f, 0.4f, 1.0f}, 0.3f, 0.6f);
    // Both cubes are built whatever the day. Their pockets, at 60 and 300 degrees, are X1, so with
    // them filled X1 holds 3 of 10 open pockets instead of 5 of 12.
    for (const int k : L.closedOnThursday) {
        sjpc.closeCubeObjects.push_back(
            &BuildClosedPocket(scene, outer.object, "SJPCCloseCube" + std::to_string(k), L.outer, OUTER, k, cubeLook));
    }
    BuildDisplays(view, sjpc);

    GameObject& sparks = scene.CreateObject("SJPEffect");
    sparks.transform().localPosition = L.centre + L.inner.centre + Vec3(0.0f, 0.3f, 0.0f);
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.settings = ParticleEmitter::Sparks();
    sjpc.jpEffect = &emitter;

    PlaceView(r, Cam::SJPChance_Out, L.centre + L.outView, L.outPitch);
    // Measured from the inner ring's own centre, so the height is 2 + 0.075 + 1.6 = 3.675.
    PlaceView(r, Cam::SJPChance_In, L.centre + L.inner.centre + L.inView, L.inPitch);
    r.main.sjpcMain = &sjpc;
}

}  // namespace medal
