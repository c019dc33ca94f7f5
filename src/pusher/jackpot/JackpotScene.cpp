/*
 * Builds the objects of the jackpot chance in code and links them by plain pointers. BuildJackpots
 * makes the ring first, because the JPCMain created there is handed to the builders of the centre
 * display, the bingo board and the Orvel display, which point back to it. Their results are then
 * stored in JPCMain, and the finished JPCMain and the payout in the table's main object. World
 * objects go into the scene and pictures under the canvas; what must not show at first starts as
 * an inactive object or in a group of alpha 0.
 */
#include "pusher/jackpot/JackpotScene.h"

#include <cmath>
#include <string>

#include "core/FontManager.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/Scene.h"
#include "platform/lottery/PocketSensor.h"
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
#include "pusher/ChanceArt.h"
#include "pusher/ChanceText.h"
#include "pusher/LotteryDishBuild.h"
#include "pusher/PusherChanceScene.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/BingoChance.h"
#include "pusher/jackpot/BingoLine.h"
#include "pusher/jackpot/JPCCenterUI.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/JPValues.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/jackpot/JackpotLayout.h"
#include "pusher/jackpot/OrvelChance.h"

namespace medal {

namespace {

using Cam = CameraController::CameraPositionType;
using S = FontManager::SamarinType;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kSilver{0.85f, 0.88f, 0.95f, 1.0f};
constexpr Color kPanel{0.04f, 0.03f, 0.1f, 0.85f};
constexpr Color kNoTouch{0.0f, 0.0f, 0.0f, 0.0f};

// A picture that only shows: touches pass through to the table's controls.
Image& Picture(GameObject& parent, std::string name, const UiRectSpec& rect, const Color& color, const Sprite& sprite = {}) {
    Image& image = UiFactory::CreateImage(parent, std::move(name), rect, color, sprite);
    image.raycastTarget = false;
    return image;
}

// Adds an effect to a text and switches the text's object off, so it stays unseen until its user
// activates it. Calling Play is therefore not enough: OrvelChance::NextTrigger first sets the
// object active and then plays. A text that should show from the start must not go through here.
TextEffect& Effect(Text& text, TextEffectKind kind) {
    TextEffect& e = text.gameObject().AddComponent<TextEffect>();
    e.kind = kind;
    text.gameObject().SetActive(false);
    return e;
}

// Makes a group as large as its parent, whose alpha governs the children together. An alpha of 0
// hides a display while its object stays active, unlike Effect, which switches the object off.
// Touches pass through whatever the alpha, so a full-screen group does not cover the table's
// controls.
CanvasGroup& Group(GameObject& parent, std::string name, float alpha) {
    GameObject& o = UiFactory::CreateRect(parent, std::move(name), UiRectSpec::Fill()).gameObject();
    CanvasGroup& g = o.AddComponent<CanvasGroup>();
    g.alpha = alpha;
    g.blocksRaycasts = false;
    return g;
}

// ---- The ring --------------------------------------------------------------------------------

JPCTrigger& BuildPocket(Scene& scene, GameObject& ring, GameObject& labels, JPCMain& jpc, int k) {
    // Sensor, trigger and label of pocket k share the one index, which also picks the prizes from
    // the layout, so J.pockets needs an entry for each k below POCKETS.
    const JPCLayout& J = kJPCLayout;
    PocketSensor& sensor = BuildPocketSensor(scene, ring, "JPCPocket" + std::to_string(k), J, JPCMain::POCKETS, k);
    JPCTrigger& pocket = sensor.gameObject().AddComponent<JPCTrigger>();
    const JPCPocketPrize& prize = J.pockets[static_cast<std::size_t>(k)];
    pocket.jpcMain = &jpc;
    pocket.pocketCollider = &sensor;
    pocket.pocketNo = k;
    pocket.odds = prize.odds;
    pocket.orvelOdds = prize.orvel;
    pocket.labelOffset = PocketLabelOffset(J, JPCMain::POCKETS, k, J.labelLift);
    // The sensor hands the ball to its own pocket. The lambda holds a reference to the trigger on
    // the same object, so the trigger must last as long as the sensor can fire.
    sensor.onEnter = [&pocket](PocketSensor&, GameObject& ball) { pocket.BallIn(ball); };
    pocket.oddsText = &ChanceWords(labels, "JPCLabel" + std::to_string(k), UiRectSpec::At({0.0f, 0.0f}, {150.0f, 90.0f}), "", J.labelSize,
                             kWhite);
    // Kept last, when the odds and the text are in place. The ring starts with the labels of the
    // JPC type; OrvelChance::NextTrigger has them changed for a new level through ChangeAllText.
    pocket.WriteLabel(LotteryType::JPC);
    return pocket;
}

// The cubes are built with the same layout and pocket count as the sensors, so a number in
// closedOnTuesday means the same pocket in both. One material is shared by them all. JPCMain holds
// them in list order, not by pocket number: for a list of 3 and 7, the cube of pocket 7 is entry
// 1.
void BuildCloseCubes(Scene& scene, GameObject& ring, JPCMain& jpc) {
    auto look = Material::Create("JPCCloseCube", {0.3f, 0.3f, 0.4f, 1.0f}, 0.3f, 0.6f);
    for (const int k : kJPCLayout.closedOnTuesday) {
        jpc.closeCubeObjects.push_back(
            &BuildClosedPocket(scene, ring, "JPCCloseCube" + std::to_string(k), kJPCLayout, JPCMain::POCKETS, k, look));
    }
}

// Puts the world side of the chance together and returns the JPCMain the other builders need. Dish
// and fence hang under one field object, so switching that object, which JPCMain gets as fieldObj,
// takes both along. The ball is built without that parent and is reached through its own body and
// rescue.
JPCMain& BuildRing(Scene& scene, GameObject& view, const TableChanceRefs& r) {
    const JPCLayout& J = kJPCLayout;
    // The ring and its fence, in the physics world only while a jackpot chance plays.
    GameObject& field = scene.CreateObject("JPCField");
    const BuiltDish ring = BuildTurningDish(scene, field.transform(), "JPCRing", J, JPCMain::POCKETS,
                                            Material::Create("JPCRing", {0.95f, 0.8f, 0.45f, 1.0f}, 0.85f, 0.8f));
    BuildDishFence(scene, field.transform(), "JPCFence", J, Material::Create("JPCFence", {0.3f, 0.2f, 0.1f, 1.0f}, 0.3f, 0.5f));
    const BuiltBall ball = BuildLotteryBall(scene, "JPCBall", J);

    JPCMain& jpc = scene.CreateObject("JPCMain").AddComponent<JPCMain>();
    jpc.pusherMain = &r.main;
    jpc.ringBody = &ring.body;
    jpc.fieldObj = &field;
    jpc.turningDish = &ring.turning;
    jpc.ballBody = &ball.body;
    jpc.rescue = &ball.rescue;
    jpc.mainCamera = &r.camera;
    // The label layer has to exist before the pockets, since BuildPocket puts its text there. It
    // lies under the view, so the labels disappear with the view while the sensors stay on the
    // ring.
    GameObject& labels = UiFactory::CreateRect(view, "JPCLabels", UiRectSpec::Fill()).gameObject();
    // Fills each slot from 0 to POCKETS - 1. OrvelChance::CheckLevels later dereferences the
    // entries without a null test, so none may be left out.
    for (int k = 0; k < JPCMain::POCKETS; ++k) jpc.jpcTriggers[static_cast<std::size_t>(k)] = &BuildPocket(scene, ring.object, labels, jpc, k);
    BuildCloseCubes(scene, ring.object, jpc);

    GameObject& sparks = scene.CreateObject("JPEffect");
    sparks.transform().localPosition = J.centre + Vec3(0.0f, 0.3f, 0.0f);
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.settings = ParticleEmitter::Sparks();
    jpc.jpEffect = &emitter;

    // The view of the ring: far enough back to see all twenty pockets.
    Transform& marker = *r.cameraController.cameraPositions[static_cast<std::size_t>(Cam::JPChance)];
    // Moves the marker for this view, not the camera itself. The marker must already be in
    // cameraPositions, because it is dereferenced here.
    marker.localPosition = J.centre + J.viewFrom;
    marker.SetLocalEulerAngles({J.viewPitch, 0.0f, 0.0f});
    return jpc;
}

// ---- The screens of the chance ----------------------------------------------------------------

JPCCenterUI& BuildCenterDisplay(GameObject& view, JPCMain& jpc) {
    const JackpotScreenLayout& L = kJackpotScreen;
    CanvasGroup& group = Group(view, "JPCCenterUI", 1.0f);
    GameObject& root = UiFactory::CreateRect(group.gameObject(), "Plates", UiRectSpec::At(L.centreDisplayAt, {520.0f, 160.0f})).gameObject();
    JPCCenterUI& centre = root.AddComponent<JPCCenterUI>();
    centre.jpcMain = &jpc;
    centre.jackpotGroup = &group;
    // Makes one plate and returns its value text. The backing is created at the centre and then
    // moved and scaled as a whole, so title and value shrink with it: at scale 0.5 the 500 by 110
    // plate shows as 250 by 55.
    const auto plate = [&](const char* name, const Vec3& at, float scale, const char* title, S look, const Color& ink) -> Text& {
        Image& back = Picture(root, name, UiRectSpec::At({0.0f, 0.0f}, {500.0f, 110.0f}), kPanel);
        back.transform().localPosition = at;
        back.transform().localScale = Vec3(scale, scale, 1.0f);
        ChanceWords(back.gameObject(), "Title", UiRectSpec::At({-130.0f, 0.0f}, {230.0f, 100.0f}), title, 34.0f, ink, look);
        return ChanceWords(back.gameObject(), "Value", UiRectSpec::At({120.0f, 0.0f}, {250.0f, 100.0f}), "", 64.0f, ink, look);
    };
    centre.silverValueText = &plate("SilverPlate", {0.0f, L.plateShift, 0.0f}, 0.5f, "SILVER\nJACKPOT", S::SilverJP, kSilver);
    centre.goldValueText = &plate("GoldPlate", {0.0f, -L.plateShift, 0.0f}, 1.0f, "GOLD\nJACKPOT", S::GoldJP, kGold);
    // The parent of a value text is its plate's backing, so moving or scaling an anchor carries
    // title and number along. Putting another object between text and backing would make the
    // anchors point at that object instead.
    centre.goldAnchor = centre.goldValueText->transform().parent();
    centre.silverAnchor = centre.silverValueText->transform().parent();
    // Has to wait until jpcMain and both value texts are set; the values were created empty.
    centre.OddsUpdate();
    // The glow texts hang on the view, not under the centre group, so fading the plates leaves
    // them alone.
    Text& goldGlow = ChanceWords(view, "GoldGlowText", UiRectSpec::At({-200.0f, 470.0f}, {300.0f, 120.0f}), "GOLD", 70.0f, kGold, S::GoldJP);
    Text& silverGlow = ChanceWords(view, "SilverGlowText", UiRectSpec::At({200.0f, 470.0f}, {300.0f, 120.0f}), "SILVER", 70.0f, kSilver,
                             S::SilverJP);
    jpc.goldGlowText = &Effect(goldGlow, TextEffectKind::Rise);
    jpc.silverGlowText = &Effect(silverGlow, TextEffectKind::Rise);
    return centre;
}

// Builds the messages on the canvas rather than on the ring's view, so they do not depend on the
// view being shown. The start and medal texts sit directly on the root, while the jackpot texts
// sit on a dark screen that is switched off as a whole.
JPChanceUI& BuildChanceScreen(GameObject& canvas, Scene& scene) {
    const JackpotScreenLayout& L = kJackpotScreen;
    GameObject& root = UiFactory::CreateRect(canvas, "JPChanceUI", UiRectSpec::Fill()).gameObject();
    JPChanceUI& ui = root.AddComponent<JPChanceUI>();
    const auto big = [&](GameObject& parent, const char* name, const char* words, Vec2 at, float size, S look, TextEffectKind kind) {
        return &Effect(ChanceWords(parent, name, UiRectSpec::At(at, {700.0f, 260.0f}), words, size, kGold, look), kind);
    };
    ui.startText = big(root, "StartText", "JACKPOT", L.startTextAt, 120.0f, S::ChanceMessage, TextEffectKind::Pop);
    ui.start_sText = big(root, "Start_sText", "CHANCE!", L.startSubTextAt, 100.0f, S::ChanceMessage, TextEffectKind::Rise);
    ui.medalWinText = big(root, "MedalWinText", "", L.medalWinAt, 110.0f, S::GoldText, TextEffectKind::Pop);
    Image& screen = Picture(root, "JackpotScreen", UiRectSpec::Fill(), {0.05f, 0.02f, 0.12f, 0.8f});
    CanvasGroup& group = screen.gameObject().AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    ui.canvasGroup = &group;
    ui.congText = big(screen.gameObject(), "CongText", "CONGRATULATIONS", L.congAt, 64.0f, S::ChanceMessage, TextEffectKind::Typewriter);
    // The words and look here are only a start value; JackpotTitle.h holds the title and look for
    // each kind of jackpot.
    ui.jpText = big(screen.gameObject(), "JPText", "GOLD\nJACKPOT", L.titleAt, 110.0f, S::GoldJP, TextEffectKind::Pop);
    ui.valueText = big(screen.gameObject(), "ValueText", "", L.valueAt, 120.0f, S::GoldText, TextEffectKind::Rise);
    // Two switches hide the jackpot texts: this object and, through Effect, each text's own.
    // Activating the screen alone shows just the dark backing.
    screen.gameObject().SetActive(false);
    GameObject& back = scene.CreateObject("JPChanceBackEffect");
    back.transform().localPosition = kJPCLayout.centre + Vec3(0.0f, 0.5f, 0.2f);
    ParticleEmitter& emitter = back.AddComponent<ParticleEmitter>();
    emitter.settings = ParticleEmitter::Confetti();
    ui.backEffect = &emitter;
    return ui;
}

// Turns a square's column and row into a place on the canvas. Column 2, row 2 is the board's
// centre, and rows count downwards while y grows upwards, hence the swapped subtraction. Column 4,
// row 1 gives (2, 1), so that square lies two steps right of the centre and one above it.
Vec2 CellAt(int square) {
    const BingoLayout& B = kBingoLayout;
    const std::array<int, 2>& cell = B.cells[static_cast<std::size_t>(square)];
    return B.boardCentre + Vec2(static_cast<float>(cell[0] - 2), static_cast<float>(2 - cell[1])) * B.cellStep;
}

BingoChance& BuildBingo(GameObject& view, JPCMain& jpc, const ChanceArt& art) {
    const BingoLayout& B = kBingoLayout;
    // The board starts with alpha 0 but active, so its squares, lines and texts are complete and
    // wired before it is first shown.
    CanvasGroup& group = Group(view, "BingoBoard", 0.0f);
    GameObject& board = group.gameObject();
    BingoChance& bingo = board.AddComponent<BingoChance>();
    bingo.jpcMain = &jpc;
    bingo.bingoAnchorGroup = &group;
    bingo.iconSprites = {Sprite{&art.lampOff}, Sprite{&art.lamp}};
    // Five cells plus the margin, measured in cell steps: with a margin of 0.5 and a step of 100,
    // the backing is 550 on each side.
    Picture(board, "BoardBack", UiRectSpec::At(B.boardCentre, Vec2((5.0f + B.boardMargin) * B.cellStep)), kPanel);
    for (int i = 0; i < BingoChance::SQUARES; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        Image& square = Picture(board, "Square" + std::to_string(i), UiRectSpec::At(CellAt(i), B.cellSize), kGold);
        bingo.iconImages[k] = &square;
        // Squares are counted from 0 in the code and shown from 1, so square 0 carries the number
        // 1 and square 19 the number 20.
        Text& number = UiFactory::CreateText(square.gameObject(), "Number", UiRectSpec::Fill(), std::to_string(i + 1),
                                             B.numberSize, FontManager::I()->GetFontAsset(FontManager::AssetType::Blacksmith));
        bingo.iconNumberTexts[k] = &number;
        // Along the square's lower edge, clear of its number.
        const Vec2 reachAt = CellAt(i) - Vec2(0.0f, (B.cellSize.y - B.reachSize) * 0.5f);
        // For a cell 100 high and letters of size 20, the centre of the text lies 40 below that of
        // the square, 10 above its lower edge. The box is 4 higher than the letters. The text
        // belongs to the board, not to the square, so a change to the square's transform does not
        // move it.
        Text& reach = ChanceWords(board, "Reach" + std::to_string(i), UiRectSpec::At(reachAt, {B.cellStep, B.reachSize + 4.0f}),
                            "REACH", B.reachSize, {1.0f, 0.3f, 0.3f, 1.0f});
        bingo.reachTexts[k] = &Effect(reach, TextEffectKind::Pop);
    }
    for (int l = 0; l < BingoChance::LINES; ++l) {
        const std::array<int, 5>& squares = B.lines[static_cast<std::size_t>(l)];
        // A line may have fewer than five squares, with negative entries filling the rest; the
        // last entry that is not negative is its end. For 3, 8, 12, -1, -1 that is 12. The first
        // entry must be a real square, since it goes to CellAt untested.
        int last = 0;
        for (const int s : squares) last = s >= 0 ? s : last;
        const Vec2 from = CellAt(squares[0]), to = CellAt(last);
        const Vec2 mid = (from + to) * 0.5f;
        // The distance between the centres of the two end squares leaves out half a square at each
        // end, so one cell width is added. Five squares in a row with a step of 100 and a width of
        // 90 give 400 + 90 = 490.
        const float length = glm::length(to - from) + B.cellSize.x;
        // The holder is made lying flat and centred between the two ends, then turned about z. A
        // line from the top left to the bottom right corner has an x difference of 4 steps and a y
        // difference of -4, so it turns by -45 degrees. Both images fill the holder and turn with
        // it.
        const float turn = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg;
        GameObject& holder =
            UiFactory::CreateRect(board, "Line" + std::to_string(l), UiRectSpec::At(mid, {length, B.lineWidth})).gameObject();
        holder.transform().localRotation = AngleAxis(turn, {0.0f, 0.0f, 1.0f});
        BingoLine& line = holder.AddComponent<BingoLine>();
        line.lineImage = &Picture(holder, "LineImage", UiRectSpec::Fill(), kWhite);
        line.lineShineImage = &Picture(holder, "LineShineImage", UiRectSpec::Fill(), {1.0f, 1.0f, 0.7f, 1.0f});
        const std::array<int, 4>& clear = B.lineNo[static_cast<std::size_t>(l)];
        line.lineNo.assign(clear.begin(), clear.end());
        // Called after both images are assigned, so that a new line starts hidden.
        line.HideLine();
        bingo.bingoLines[static_cast<std::size_t>(l)] = &line;
    }
    // Parked on square 0 and switched off; its first position is only a start value.
    Image& press =
        Picture(board, "PressEffect", UiRectSpec::At(CellAt(0), B.cellSize), {1.0f, 0.95f, 0.7f, 1.0f}, Sprite{&art.lamp});
    press.gameObject().SetActive(false);
    bingo.pressEffect = &press;
    // The icon has a group of its own inside the board's, so the board can be visible while the
    // icon is still hidden. To see the icon, both groups need an alpha above 0.
    CanvasGroup& iconGroup = Group(board, "GetIconGroup", 0.0f);
    Image& icon = Picture(iconGroup.gameObject(), "GetIcon", UiRectSpec::At({0.0f, 0.0f}, {220.0f, 220.0f}), kGold, Sprite{&art.lamp});
    UiFactory::CreateText(icon.gameObject(), "HitNumberText", UiRectSpec::Fill(), "", 110.0f,
                          FontManager::I()->GetFontAsset(FontManager::AssetType::Blacksmith));
    bingo.getIcon = &icon;
    bingo.getIconGroup = &iconGroup;
    // Placed on the view instead of the board, so the board's alpha of 0 does not hide the
    // message.
    bingo.bingoLineText = &Effect(ChanceWords(view, "BingoLineText", UiRectSpec::At({0.0f, -150.0f}, {700.0f, 260.0f}), "", 110.0f, kGold,
                                        S::Bingo),
                                  TextEffectKind::Pop);
    // Runs once the whole array is filled, so a layout that cannot work stops the building here
    // instead of showing up in the middle of a chance.
    BingoChance::CheckLines(bingo.bingoLines);
    return bingo;
}

OrvelChance& BuildOrvel(GameObject& view, JPCMain& jpc) {
    // Title and level fade together with this group, which starts invisible. The text for the next
    // challenge hangs on the view and is shown by NextTrigger through its own object.
    CanvasGroup& group = Group(view, "OrvelDisplay", 0.0f);
    OrvelChance& orvel = group.gameObject().AddComponent<OrvelChance>();
    orvel.jpcMain = &jpc;
    orvel.orvelAnchorGroup = &group;
    ChanceWords(group.gameObject(), "OrvelTitle", UiRectSpec::At(kJackpotScreen.orvelAt, {700.0f, 120.0f}), "ORVEL CHANCE", 90.0f,
          kWhite, S::Orvel);
    orvel.levelText = &ChanceWords(group.gameObject(), "LevelText", UiRectSpec::At(kJackpotScreen.orvelLevelAt, {700.0f, 90.0f}),
                             "LEVEL 1", 64.0f, kGold, S::GoldText);
    orvel.nextChallengeText = &Effect(ChanceWords(view, "NextChallengeText", UiRectSpec::At({0.0f, 100.0f}, {700.0f, 200.0f}),
                                            "NEXT\nCHALLENGE", 100.0f, kWhite, S::Next),
                                      TextEffectKind::Pop);
    // Needs the finished pockets with their Orvel prizes, so the ring must be built before this
    // display.
    OrvelChance::CheckLevels(jpc.jpcTriggers);
    return orvel;
}

// ---- The payout and the jackpot values ----------------------------------------------------------

Jackpot& BuildPayout(Scene& scene, GameObject& canvas, const TableChanceRefs& r) {
    const JackpotScreenLayout& L = kJackpotScreen;
    GameObject& pivot = scene.CreateObject("JPHopper");
    pivot.transform().localPosition = L.hopperPivot;
    GameObject& model = scene.CreateObject("HopperModel", &pivot.transform());
    // The model is set back by half its depth from the pivot: a depth of 0.4 puts it at z = -0.2.
    // Turning the pivot, which is what Jackpot receives, therefore swings the hopper around that
    // point instead of around the model's own origin. Switching the pivot off hides the model too.
    model.transform().localPosition = {0.0f, 0.0f, -L.hopperSize.z * 0.5f};
    model.AddComponent<MeshRenderer>(MeshFactory::Tray(L.hopperSize, 0.01f), Material::Create("JPHopper", kGold, 0.9f, 0.6f));
    pivot.SetActive(false);
    GameObject& pour = scene.CreateObject("JPCreatePos");
    pour.transform().localPosition = L.pourFrom;
    GameObject& fireworks = scene.CreateObject("FireWork");
    ParticleEmitter& burst = fireworks.AddComponent<ParticleEmitter>();
    burst.settings = ParticleEmitter::Sparks();
    // Must follow the assignment of Sparks(), which replaces the whole settings and would undo the
    // angle. The change applies to this emitter alone.
    burst.settings.coneAngle = 180.0f;

    CanvasGroup& overlay = Group(canvas, "JackpotPayout", 1.0f);
    GameObject& o = overlay.gameObject();
    // On an object of its own: the overlay is off between payouts, the payout's routines are not.
    Jackpot& jackpot = scene.CreateObject("Jackpot").AddComponent<Jackpot>();
    jackpot.pusherMain = &r.main;
    jackpot.cameraController = &r.cameraController;
    jackpot.jpHopperObj = &pivot.transform();
    jackpot.createPos = &pour.transform();
    jackpot.canvasGroup = &overlay;
    jackpot.fireWorkEffect = &burst;
    // The title, value and continuation texts are switched off one by one, so turning the overlay
    // on does not show them. The payout count below is a plain text and appears with the overlay.
    jackpot.jpText = &Effect(ChanceWords(o, "JPText", UiRectSpec::At(L.payoutTitleAt, {700.0f, 240.0f}), "", 100.0f, kGold, S::GoldJP),
                             TextEffectKind::Pop);
    jackpot.jpValueText = &Effect(ChanceWords(o, "JPValueText", UiRectSpec::At(L.payoutValueAt, {700.0f, 140.0f}), "", 110.0f, kGold, S::GoldText),
                                  TextEffectKind::Rise);
    jackpot.toBeContinuedText = &Effect(ChanceWords(o, "ToBeContinuedText", UiRectSpec::At({0.0f, 0.0f}, {700.0f, 140.0f}),
                                              "TO BE CONTINUED...", 60.0f, kWhite, S::ChanceMessage),
                                        TextEffectKind::Typewriter);
    // The backing is created before the count and at the same place, 20 wider than the count's
    // box.
    Picture(o, "PayoutBack", UiRectSpec::At(L.payoutLeftAt, {360.0f, 90.0f}), kPanel);
    jackpot.payoutText = &ChanceWords(o, "PayoutText", UiRectSpec::At(L.payoutLeftAt, {340.0f, 90.0f}), "", 64.0f, kWhite, S::GoldText);
    o.SetActive(false);
    return jackpot;
}

// Unlike the other builders, this one puts its display under the screen root and hands the group
// to the camera controller, not to JPCMain.
void BuildJackpotValues(GameObject& screenRoot, const TableChanceRefs& r) {
    const JackpotScreenLayout& L = kJackpotScreen;
    GameObject& root = UiFactory::CreateRect(screenRoot, "JPValues", UiRectSpec::At(L.jpValuesAt, L.jpValuesSize)).gameObject();
    CanvasGroup& group = root.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    r.cameraController.jpValueGroup = &group;
    Picture(root, "Back", UiRectSpec::Fill(), kPanel);
    JPValues& values = root.AddComponent<JPValues>();
    values.samarinType = {S::GoldJP, S::SilverJP, S::SuperJP, S::PremiumJP};
    values.jpText = &ChanceWords(root, "JPText", UiRectSpec::At({0.0f, 27.0f}, {240.0f, 56.0f}), "", 24.0f, kGold, S::GoldJP);
    Text& value = ChanceWords(root, "ValueText", UiRectSpec::At({0.0f, -27.0f}, {240.0f, 56.0f}), "", 44.0f, kWhite, S::GoldText);
    // Added directly and not through Effect, because this value has to stay active from the start.
    values.valueText = &value.gameObject().AddComponent<TextEffect>();
}

}  // namespace

void BuildJackpots(Scene& scene, GameObject& canvas, const TableChanceRefs& r, const ChanceArt& art) {
    // What belongs to the ring's view is shown only while the camera is there.
    GameObject& view = UiFactory::CreateRect(canvas, "JackpotChanceView", UiRectSpec::Fill()).gameObject();
    // The order matters: each builder that takes jpc needs the one made here, and BuildOrvel also
    // needs its pockets.
    JPCMain& jpc = BuildRing(scene, view, r);
    jpc.centerUI = &BuildCenterDisplay(view, jpc);
    jpc.bingoChance = &BuildBingo(view, jpc, art);
    jpc.orvelChance = &BuildOrvel(view, jpc);
    jpc.jpChanceUI = &BuildChanceScreen(canvas, scene);
    jpc.chanceView = &view;
    // The main object gets its pointers only after the bingo and Orvel checks have passed, so when
    // one of them throws, main is not left pointing at a half-wired chance.
    r.main.jpcMain = &jpc;
    r.main.jpChanceUI = jpc.jpChanceUI;
    r.main.jackpot = &BuildPayout(scene, canvas, r);
    BuildJackpotValues(r.screenRoot, r);
}

}  // namespace medal
