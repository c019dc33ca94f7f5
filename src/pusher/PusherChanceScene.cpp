/*
 * Builds the objects behind the table's chances (centre slot, fever, direct tickets, treasure
 * gauge and clun dish) and wires them to the components that run them. BuildTableChances is the
 * one entry point. It takes the existing objects through TableChanceRefs, lets each builder create
 * children and fill in component pointers, then stores the slot, clun, fever and ticket components
 * in PusherMain. Small displays hang from screenRoot, while large words and pocket labels go on
 * the ChanceCanvas made here. Order of creation matters, because later siblings are drawn over
 * earlier ones. The remaining lotteries are handed to builders of their own at the end.
 */
#include "pusher/PusherChanceScene.h"

#include <string>

#include "core/FontManager.h"
#include "platform/Layers.h"
#include "platform/Scene.h"
#include "platform/lottery/ClosedPocketHull.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/physics/ConvexCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"
#include "pusher/CameraController.h"
#include "pusher/ChanceArt.h"
#include "pusher/ChanceLayout.h"
#include "core/ChanceMessage.h"
#include "pusher/ClunChance.h"
#include "pusher/ClunStep.h"
#include "pusher/ClunTrigger.h"
#include "pusher/DirectJPChance.h"
#include "pusher/FeverMode.h"
#include "pusher/LotteryDishBuild.h"
#include "pusher/PusherMain.h"
#include "pusher/SJPCStep.h"
#include "pusher/SlotMain.h"
#include "pusher/SlotStock.h"
#include "pusher/TreasureChance.h"
#include "pusher/jackpot/JackpotScene.h"
#include "pusher/premium/PremiumJackpotScene.h"
#include "pusher/premium/PremiumScene.h"
#include "pusher/premium/SuperJackpotScene.h"
#include "pusher/RewardOfferScene.h"

namespace medal {

namespace {

using Cam = CameraController::CameraPositionType;
using Symbol = SlotReel::PictureType;

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kPanel{0.04f, 0.03f, 0.1f, 0.8f};

// The symbols' tiles and marks, in PictureType order.
struct SymbolLook {
    // Never null: BuildReel makes a string_view of it to choose the text size.
    const char* mark;
    Color tile;
    Color ink;
};
// BuildReel reads this by the numeric value of PictureType, so moving a row puts the wrong face on
// a symbol. If SYMBOLS grows without a new row, the array still compiles, but the extra entry has
// a null mark, which string_view must not be given.
constexpr std::array<SymbolLook, SlotReel::SYMBOLS> kSymbols = {{
    {"BALL", {0.1f, 0.55f, 0.2f, 1.0f}, kWhite},
    {"1", {0.15f, 0.2f, 0.6f, 1.0f}, kWhite},
    {"2", {0.55f, 0.15f, 0.5f, 1.0f}, kWhite},
    {"3", {0.15f, 0.2f, 0.6f, 1.0f}, kWhite},
    {"4", {0.55f, 0.15f, 0.5f, 1.0f}, kWhite},
    {"5", {0.15f, 0.2f, 0.6f, 1.0f}, kWhite},
    {"6", {0.55f, 0.15f, 0.5f, 1.0f}, kWhite},
    {"7", {0.75f, 0.05f, 0.05f, 1.0f}, kGold},
    {"8", {0.55f, 0.15f, 0.5f, 1.0f}, kWhite},
    {"9", {0.15f, 0.2f, 0.6f, 1.0f}, kWhite},
    {"JPC", {0.85f, 0.6f, 0.05f, 1.0f}, {0.2f, 0.05f, 0.0f, 1.0f}},
    {"宝", {0.35f, 0.2f, 0.05f, 1.0f}, kGold},
}};

// Serves as the default font argument of Words, so it runs afresh at each call that leaves the
// font out, and FontManager must exist by then. Passing nullptr explicitly bypasses it, as the
// Japanese treasure hint does.
const Font* Display() { return FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin); }
const TextLook* Look(FontManager::SamarinType type) { return FontManager::I()->GetSamarinMaterial(type); }

// The sprite keeps the bitmap's address, not a copy of its pixels, so the bitmap must outlive each
// image that shows it. Never pass a temporary.
Sprite Whole(const Bitmap& b) { return Sprite{&b}; }

// A picture that only shows: touches pass through it to the shooting area and the buttons.
Image& Picture(GameObject& parent, std::string name, const UiRectSpec& rect, const Color& color, const Sprite& sprite = {}) {
    Image& image = UiFactory::CreateImage(parent, std::move(name), rect, color, sprite);
    image.raycastTarget = false;
    return image;
}

Text& Words(GameObject& parent, std::string name, const UiRectSpec& rect, std::string_view text, float size,
            const Color& color, const Font* font = Display()) {
    Text& t = UiFactory::CreateText(parent, std::move(name), rect, text, size, font);
    t.color = color;
    return t;
}

// With startHidden the object is switched off once the effect is attached, and each call in this
// file relies on that default. Whoever shows the words must therefore activate the object, not
// just start the effect.
TextEffect& Effect(Text& text, TextEffectKind kind, bool startHidden = true) {
    TextEffect& e = text.gameObject().AddComponent<TextEffect>();
    e.kind = kind;
    if (startHidden) text.gameObject().SetActive(false);
    return e;
}

// ---- Viewpoints ----------------------------------------------------------------------------

void BuildViewpoints(Scene& scene, const TableChanceRefs& r) {
    const ClunLayout& C = kClunLayout;
    // Each marker is the point to look at plus the same viewFrom offset and pitch, so an offset
    // added to the point moves the camera by that amount without turning it. Positions are local
    // to cameraMarkers.
    const auto marker = [&](Cam type, const char* name, const Vec3& over) {
        GameObject& m = scene.CreateObject(name, &r.cameraMarkers);
        m.transform().localPosition = over + C.viewFrom;
        m.transform().SetLocalEulerAngles({C.viewPitch, 0.0f, 0.0f});
        // Indexed by the enum's value. Views without a marker here, such as Pusher, keep whatever
        // their slot already holds.
        r.cameraController.cameraPositions[static_cast<std::size_t>(type)] = &m.transform();
    };
    marker(Cam::ClunChance, "ClunChance", C.centre);
    // The rings and plates of the other lotteries come later, further along the same row.
    const Vec3 step{C.otherViewStep, 0.0f, 0.0f};
    // The row runs along x in multiples of step: clun at 0, JP at 1, SJP at 2, PJP at 3, premium
    // at 4. The second SJP and premium views share their lottery's x but sit 0.3 lower and 0.3
    // further along z.
    marker(Cam::JPChance, "JPChance", C.centre + step);
    marker(Cam::SJPChance_Out, "SJPChance_Out", C.centre + 2.0f * step);
    marker(Cam::SJPChance_In, "SJPChance_In", C.centre + 2.0f * step + Vec3(0.0f, -0.3f, 0.3f));
    marker(Cam::PJPChance, "PJPChance", C.centre + 3.0f * step);
    marker(Cam::PremiumChance1, "PremiumChance1", C.centre + 4.0f * step);
    marker(Cam::PremiumChance2, "PremiumChance2", C.centre + 4.0f * step + Vec3(0.0f, -0.3f, 0.3f));
}

// ---- Centre slot -----------------------------------------------------------------------------

float StopCurve(float t) { return EaseValue(Ease::InBack, t); }

SlotReel& BuildReel(GameObject& slot, int index) {
    const ChanceScreenLayout& S = kChanceScreen;
    // Index 0, 1 and 2 give x of minus one gap, zero and plus one gap, so the middle reel stands
    // at the slot's centre.
    GameObject& holder = UiFactory::CreateRect(slot, "Reel" + std::to_string(index),
                                               UiRectSpec::At({S.reelGap * static_cast<float>(index - 1), 0.0f},
                                                              S.symbolSize)).gameObject();
    // Scaling the holder shrinks or grows tiles and marks together, so the sizes used below are in
    // unscaled units.
    holder.transform().localScale = Vec3(S.reelScale, S.reelScale, 1.0f);
    SlotReel& reel = holder.AddComponent<SlotReel>();
    // An InBack curve dips below zero before it climbs to 1, so code using this curve must not
    // assume values between 0 and 1.
    reel.curve = StopCurve;
    // Gives 3, 10 and 17 for the three reels, so no two start from the same seed.
    reel.lookSeed = 7u * static_cast<unsigned>(index) + 3u;
    for (int k = 0; k < SlotReel::SYMBOLS; ++k) {
        const SymbolLook& look = kSymbols[static_cast<std::size_t>(k)];
        // All the symbol tiles are built on top of one another at the holder's centre. Spreading
        // them along the strip is left to the reel, through the pointers stored below.
        Image& tile = Picture(holder, "Picture" + std::to_string(k), UiRectSpec::At({0.0f, 0.0f}, S.symbolSize),
                                             look.tile);
        // size() counts bytes, not characters. A digit is 1 byte and gets 150, "JPC" is 3 and gets
        // 100, "BALL" is 4 and gets 80. The single treasure character takes 3 bytes in UTF-8, so
        // it also gets 100.
        const float markSize = std::string_view(look.mark).size() > 3 ? 80.0f : std::string_view(look.mark).size() > 2 ? 100.0f : 150.0f;
        Text& mark = Words(tile.gameObject(), "Mark", UiRectSpec::Fill(), look.mark, markSize, look.ink);
        mark.look = Look(FontManager::SamarinType::Default);
        reel.pictures[static_cast<std::size_t>(k)] = {&tile.transform(), &tile, &mark, look.tile};
    }
    return reel;
}

SlotMain& BuildSlot(GameObject& screenRoot, const TableChanceRefs& r, const ChanceArt& art) {
    const ChanceScreenLayout& S = kChanceScreen;
    // The CanvasGroup added to this panel covers the reels and the pay line. The win text and
    // stock icons below are children of screenRoot instead, so they stand outside that group and
    // must be shown and hidden on their own.
    GameObject& slot = Picture(screenRoot, "CentreSlot", UiRectSpec::At(S.slotCentre, S.slotBackSize), kPanel)
                           .gameObject();
    SlotMain& main = slot.AddComponent<SlotMain>();
    main.canvasGroup = &slot.AddComponent<CanvasGroup>();
    main.pusherMain = &r.main;
    main.slotStock = &r.slotStock;
    // Made before the pay line so that the line is drawn across the symbols rather than behind
    // them.
    for (int i = 0; i < 3; ++i) main.slotReels[static_cast<std::size_t>(i)] = &BuildReel(slot, i);
    // The pay line.
    Picture(slot, "PayLine", UiRectSpec::At({0.0f, 0.0f}, {S.slotBackSize.x, 2.0f}), {1.0f, 0.9f, 0.4f, 0.6f});

    Text& win = Words(screenRoot, "MedalWinText", UiRectSpec::At(S.medalWinPosition, {300.0f, 200.0f}), "", 72.0f, kGold);
    win.look = Look(FontManager::SamarinType::GoldText);
    main.medalWinText = &Effect(win, TextEffectKind::Pop);

    // The stock icons: the one being spun under the reels, the queue in a row beside it.
    SlotStock& stock = r.slotStock;
    // Levels count from 1 and the art from 0, so level 1 takes stockLevels[0]. Entry 0 of
    // stockSprites gets no picture here.
    for (std::size_t level = 1; level <= SlotStock::MAX_LEVEL; ++level) stock.stockSprites[level] = Whole(art.stockLevels[level - 1]);
    // Position 0 is the spinning place, and the queue starts at 1: k = 1 is at stockRowStart and k
    // = 3 two steps beyond it. The array therefore needs MAX_STOCK + 1 entries.
    stock.stockPositions[0] = {S.spinPlace, 0.0f};
    for (int k = 1; k <= SlotStock::MAX_STOCK; ++k) {
        stock.stockPositions[static_cast<std::size_t>(k)] =
            Vec3(S.stockRowStart + Vec2(S.stockStep * static_cast<float>(k - 1), 0.0f), 0.0f);
    }
    Image& spun = Picture(screenRoot, "MainStockImage", UiRectSpec::At(S.spinPlace, S.mainStockSize), kWhite);
    spun.gameObject().SetActive(false);
    stock.mainStockImage = &spun;
    // A child of the spun icon, so the odds disappear with it and need no switch of their own.
    stock.oddsText = &Words(spun.gameObject(), "OddsText", UiRectSpec::At({0.0f, 0.0f}, {120.0f, 60.0f}), "", 26.0f, kWhite);
    stock.oddsText->look = Look(FontManager::SamarinType::Default);
    // The inclusive bound makes MAX_STOCK + 1 icons, one for each entry of stockPositions. They
    // all start hidden at the origin and have to be placed before they are shown.
    for (int k = 0; k <= SlotStock::MAX_STOCK; ++k) {
        Image& icon = Picture(screenRoot, "StockIcon" + std::to_string(k), UiRectSpec::At({0.0f, 0.0f}, S.stockSize),
                                             kWhite);
        Text& level = Words(icon.gameObject(), "StockLvText", UiRectSpec::Fill(), "", 24.0f, kWhite);
        level.look = Look(FontManager::SamarinType::Default);
        icon.gameObject().SetActive(false);
        // Appended rather than assigned, so the list must be empty beforehand. Building the slot
        // twice on the same SlotStock would leave it with two sets of icons.
        stock.stockParameters.push_back({&icon, &level});
    }
    return main;
}

// ---- Fever mode ------------------------------------------------------------------------------

FeverMode& BuildFever(Scene& scene, GameObject& screenRoot, GameObject& canvas, const TableChanceRefs& r) {
    const ChanceScreenLayout& S = kChanceScreen;
    GameObject& holder = scene.CreateObject("FeverMode");
    FeverMode& fever = holder.AddComponent<FeverMode>();
    fever.pusherMain = &r.main;
    const Color red{1.0f, 0.25f, 0.2f, 1.0f};
    Text& label = Words(screenRoot, "FeverText", UiRectSpec::At(S.feverTextPosition, {220.0f, 70.0f}), "FEVER", 56.0f, red);
    label.look = Look(FontManager::SamarinType::GoldText);
    fever.feverText = &Effect(label, TextEffectKind::Pop);
    fever.totalWinText = &Words(screenRoot, "TotalWinText", UiRectSpec::At(S.feverTotalPosition, {220.0f, 90.0f}), "", 34.0f, kGold);
    fever.roundText = &Words(screenRoot, "RoundText", UiRectSpec::At(S.feverRoundPosition, {220.0f, 80.0f}), "", 34.0f, kWhite);
    // These two are plain texts that never pass through Effect, so they have to be hidden by hand.
    fever.totalWinText->gameObject().SetActive(false);
    fever.roundText->gameObject().SetActive(false);

    // Makes one large word on the shared canvas, hidden by Effect. The upper words sit at y 200
    // and the lower at -20: 220 apart with boxes 200 high, which leaves 20 between them. The
    // opening and closing pairs reuse the same two places, so only one pair should be up at a
    // time.
    const auto big = [&](const char* name, const char* words, float y, TextEffectKind kind) -> TextEffect& {
        Text& t = Words(canvas, name, UiRectSpec::At({0.0f, y}, {700.0f, 200.0f}), words, 120.0f, red);
        t.look = Look(FontManager::SamarinType::ChanceMessage);
        return Effect(t, kind);
    };
    fever.feverModeText = &big("FeverModeText", "FEVER\nMODE", 200.0f, TextEffectKind::Pop);
    fever.rushText = &big("RushText", "RUSH!!", -20.0f, TextEffectKind::Rise);
    fever.feverModeEndText = &big("FeverModeEndText", "FEVER\nMODE", 200.0f, TextEffectKind::Pop);
    fever.endText = &big("EndText", "END", -20.0f, TextEffectKind::Rise);

    Image& panel = Picture(canvas, "FeverResult", UiRectSpec::At({0.0f, 60.0f}, S.resultSize),
                                          {0.12f, 0.02f, 0.08f, 0.95f});
    Words(panel.gameObject(), "Title", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -20.0f}, {480.0f, 70.0f}), "FEVER RESULT", 52.0f, red);
    fever.resultTotalWinText = &Words(panel.gameObject(), "ResultTotalWinText", UiRectSpec::At({0.0f, 40.0f}, {480.0f, 220.0f}),
                                      "", 48.0f, kGold);
    fever.resultRoundText = &Words(panel.gameObject(), "ResultRoundText", UiRectSpec::At({0.0f, -110.0f}, {480.0f, 60.0f}), "",
                                   40.0f, kWhite, nullptr);
    // PusherAutoplayer finds this button by its object name and holds its play while the button is
    // active, so a new name has to be changed there too.
    Button& close = UiFactory::CreateButton(panel.gameObject(), "FeverCloseButton",
                                            UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 30.0f}, {240.0f, 70.0f}),
                                            {0.55f, 0.2f, 0.25f, 1.0f}, "閉じる", 34.0f);
    // The capture refers to the FeverMode component itself, not to this function's local name. It
    // stays valid after the return for as long as that component lives.
    close.onClick.AddListener([&fever] { fever.CloseButtonPush(); });
    // Hidden separately from the panel, so opening the panel does not bring up the button. It
    // takes a press only after both have been activated.
    close.gameObject().SetActive(false);
    panel.gameObject().SetActive(false);
    fever.resultRectTF = &panel.transform();
    fever.closeButton = &close;

    // A scene object placed in world units, not on the canvas, so the panel's switching does not
    // affect it.
    GameObject& sparks = scene.CreateObject("FeverBackEffect");
    sparks.transform().localPosition = {0.0f, 2.5f, 0.2f};
    ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
    emitter.settings = ParticleEmitter::Confetti();
    fever.backEffect = &emitter;
    return fever;
}

// ---- Direct tickets and treasure -----------------------------------------------------------------

DirectJPChance& BuildTickets(GameObject& screenRoot, const TableChanceRefs& r, const ChanceArt& art) {
    GameObject& column = UiFactory::CreateRect(screenRoot, "DirectJPChance", UiRectSpec::At(kChanceScreen.ticketColumn, {100.0f, 60.0f}))
                             .gameObject();
    DirectJPChance& direct = column.AddComponent<DirectJPChance>();
    direct.pusherMain = &r.main;
    // The component's array sets the count, so art.tickets must hold at least as many bitmaps.
    for (std::size_t k = 0; k < direct.iconSprites.size(); ++k) direct.iconSprites[k] = Whole(art.tickets[k]);
    // Returning the address is sound because the image belongs to the scene, not to the lambda.
    // Both flashes lie at the column's centre and start hidden.
    const auto flash = [&](const char* name) {
        Image& f = Picture(column, name, UiRectSpec::At({0.0f, 0.0f}, {90.0f, 90.0f}), kGold, Whole(art.lamp));
        f.gameObject().SetActive(false);
        return &f;
    };
    direct.addEffect = flash("AddEffect");
    direct.removeEffect = flash("RemoveEffect");
    return direct;
}

void BuildTreasure(GameObject& screenRoot, const TableChanceRefs& r) {
    // The component already exists and is only filled in here, which is why this builder returns
    // nothing while the others hand back what they create.
    TreasureChance& treasure = r.treasureChance;
    treasure.pusherMain = &r.main;
    GameObject& panel = Picture(screenRoot, "TreasureGauge", UiRectSpec::At({0.0f, 0.0f}, {210.0f, 86.0f}), kPanel)
                            .gameObject();
    treasure.gaugeAnchorGroup = &panel.AddComponent<CanvasGroup>();
    // The words inside are not made through Picture, so the group as a whole is told to let
    // touches through to what lies beneath.
    treasure.gaugeAnchorGroup->blocksRaycasts = false;
    Words(panel, "Title", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -2.0f}, {200.0f, 28.0f}), "TREASURE", 24.0f, kGold);
    Image& back = Picture(panel, "GaugeBack", UiRectSpec::At({0.0f, 2.0f}, {180.0f, 14.0f}), {0.1f, 0.08f, 0.05f, 1.0f});
    Image& fill = Picture(back.gameObject(), "Fill", UiRectSpec::Fill(2.0f), {1.0f, 0.75f, 0.15f, 1.0f});
    fill.fillMethod = FillMethod::Horizontal;
    // The gauge starts empty; fillAmount is the share of the bar's width that is drawn.
    fill.fillAmount = 0.0f;
    treasure.gaugeImage = &fill;
    treasure.timeText = &Words(panel, "TimeText", UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 4.0f}, {200.0f, 30.0f}), "", 24.0f, kWhite,
                               nullptr);
    Text& info = Words(panel, "InfoText", UiRectSpec::At({0.0f, -90.0f}, {340.0f, 90.0f}),
                       "チェッカーに入れて\nゲージを貯めよう!", 26.0f, kWhite, nullptr);
    treasure.infoText = &Effect(info, TextEffectKind::Typewriter);

    // The bonus has its own group, apart from the gauge's, so either can fade without the other.
    GameObject& popup = UiFactory::CreateRect(screenRoot, "TreasureBonus", UiRectSpec::At({0.0f, 160.0f}, {400.0f, 200.0f})).gameObject();
    treasure.bonusGroup = &popup.AddComponent<CanvasGroup>();
    treasure.bonusGroup->blocksRaycasts = false;
    Text& bonus = Words(popup, "BonusText", UiRectSpec::Fill(), "", 90.0f, kGold);
    bonus.look = Look(FontManager::SamarinType::GoldText);
    treasure.bonusText = &bonus;
}

// ---- Clun dish -------------------------------------------------------------------------------

// A pocket: its sensor, and the ball that closes it, off until the pocket is closed.
ClunTrigger& BuildPocket(Scene& scene, GameObject& dish, GameObject& labels, ClunChance& clun, int k,
                         const std::shared_ptr<Material>& closeLook) {
    const ClunLayout& C = kClunLayout;
    const Vec3 radial = PocketRadial(ClunChance::POCKETS, k);
    // Halfway between the ring's inner and outer radius, so the closing ball sits in the middle of
    // the pocket's length.
    const float middle = (C.ringInner + C.ringOuter) * 0.5f;
    PocketSensor& sensor = BuildPocketSensor(scene, dish, "ClunPocket" + std::to_string(k), C, ClunChance::POCKETS, k);
    GameObject& pocketObject = sensor.gameObject();

    // The closing ball sits in the pocket with its top at the lands' ridges; what blocks is the
    // whole hollow filled flat, so a ball rolls over it on to an open pocket.
    GameObject& blocker = scene.CreateObject("ClunCloseBall", &dish.transform());
    // Measured from the dish: the floor is at -bowlDepth, the ridges landRidge above it, and the
    // centre one ball radius below that. Set this before the collider is filled, because the hull
    // calculation below takes this position as an input.
    blocker.transform().localPosition = radial * middle + Vec3(0.0f, -C.bowlDepth + C.landRidge - C.ballRadius, 0.0f);
    blocker.AddComponent<MeshRenderer>(MeshFactory::Sphere(C.ballRadius, 10, 16), closeLook);
    ConvexCollider& fill = blocker.AddComponent<ConvexCollider>();
    fill.points = ClosedPocketHull(DishRingShape(kClunLayout, ClunChance::POCKETS),
                                   -C.bowlDepth, k, blocker.transform().localPosition);
    fill.friction = C.friction;
    // Mesh and collider share this object, so one switch both shows the ball and closes the
    // pocket. Hiding only the mesh would leave an invisible obstacle.
    blocker.SetActive(false);
    sensor.closeBallObj = &blocker;

    // Sits on the sensor's own object, so the two share a lifetime and the reference captured by
    // onEnter below stays good. The path of a landing is sensor, onEnter, then BallIn on this
    // pocket.
    ClunTrigger& pocket = pocketObject.AddComponent<ClunTrigger>();
    pocket.clunChance = &clun;
    pocket.sensor = &sensor;
    pocket.pocketNo = k;
    pocket.odds = C.pockets[static_cast<std::size_t>(k)];
    pocket.labelOffset = PocketLabelOffset(C, ClunChance::POCKETS, k, C.labelLift);
    sensor.onEnter = [&pocket](PocketSensor&, GameObject& ball) { pocket.BallIn(ball); };

    const bool jackpot = pocket.jackpotPocket();
    // Only the jackpot pockets are labelled at build time: _JPC reads "JPC", any other jackpot
    // pocket "SJPC", and the rest start blank. All three are string literals, so the text stays
    // valid however long it is kept.
    const char* sceneLabel = pocket.odds == ClunTrigger::ClunOdds::_JPC ? "JPC" : jackpot ? "SJPC" : "";
    Text& label = Words(labels, "PocketLabel" + std::to_string(k), UiRectSpec::At({0.0f, 0.0f}, {140.0f, 90.0f}), sceneLabel, C.labelSize,
                        jackpot ? kGold : kWhite);
    label.look = Look(FontManager::SamarinType::Default);
    pocket.oddsText = &label;
    // The label and colour as built are kept beside the live text, so a later change to oddsText
    // does not lose them.
    pocket.sceneLabel = sceneLabel;
    pocket.sceneColor = label.color;
    return pocket;
}

// The step-up display of the SJPC steps: hidden until a step is collected.
SJPCStep& BuildSJPCStep(Scene& scene, GameObject& canvas, const TableChanceRefs& r, ClunChance& clun, const ChanceArt& art) {
    const ChanceScreenLayout& S = kChanceScreen;
    GameObject& steps = UiFactory::CreateRect(canvas, "SJPCStep", UiRectSpec::At(S.sjpcStepPosition, S.sjpcStepSize)).gameObject();
    SJPCStep& sjpc = steps.AddComponent<SJPCStep>();
    sjpc.pusherMain = &r.main;
    sjpc.clunChance = &clun;
    CanvasGroup& group = steps.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    // PusherAutoplayer's CaptureViews uses canvasGroup, stepText and stepMaxText as soon as it
    // finds a step display, so all three must be set before this function returns.
    sjpc.canvasGroup = &group;
    Picture(steps, "Back", UiRectSpec::Fill(), kPanel);
    Text& title = Words(steps, "Label", UiRectSpec::At({0.0f, 120.0f}, {520.0f, 60.0f}), "SJPC STEP", 44.0f, kWhite);
    title.look = Look(FontManager::SamarinType::SuperJP);
    for (int k = 0; k < SJPCStep::STEPS; ++k) {
        // Subtracting 1 centres the row for three steps, at minus one gap, zero and plus one gap.
        // Another number of STEPS would need a different offset, here and for the sparks below.
        const float x = S.sjpcStepGap * static_cast<float>(k - 1);
        sjpc.stepImages[static_cast<std::size_t>(k)] =
            &Picture(steps, "Step" + std::to_string(k), UiRectSpec::At({x, 20.0f}, S.sjpcStepImageSize), kWhite, Whole(art.lamp));
        GameObject& sparks = scene.CreateObject("SJPCStepEffect" + std::to_string(k));
        // The sparks play in the world above the clun dish, at x offsets of -0.25, 0 and 0.25, in
        // the same left-to-right order as the lamps on the canvas.
        sparks.transform().localPosition = kClunLayout.centre + Vec3(0.25f * static_cast<float>(k - 1), 0.35f, 0.0f);
        ParticleEmitter& emitter = sparks.AddComponent<ParticleEmitter>();
        emitter.settings = ParticleEmitter::Sparks();
        sjpc.stepEffects[static_cast<std::size_t>(k)] = &emitter;
    }
    // Shares its rectangle with the STEP MAX text below, so showing both at once would print one
    // over the other. Both start hidden.
    sjpc.stepText = &Effect(Words(steps, "StepText", UiRectSpec::At({0.0f, -105.0f}, {540.0f, 70.0f}), "", 44.0f, kGold),
                            TextEffectKind::Rise);
    Text& max = Words(steps, "StepMaxText", UiRectSpec::At({0.0f, -105.0f}, {540.0f, 70.0f}), "STEP MAX", 60.0f, kGold);
    max.look = Look(FontManager::SamarinType::SuperJP);
    sjpc.stepMaxText = &Effect(max, TextEffectKind::Pop);
    return sjpc;
}

ClunChance& BuildClun(Scene& scene, GameObject& canvas, const TableChanceRefs& r, const ChanceArt& art) {
    const ClunLayout& C = kClunLayout;
    // The dish and its fence, in the physics world only while a clun chance plays.
    GameObject& field = scene.CreateObject("ClunField");
    const BuiltDish dish = BuildTurningDish(scene, field.transform(), "ClunDish", C, ClunChance::POCKETS,
                                            Material::Create("ClunDish", {0.75f, 0.78f, 0.95f, 1.0f}, 0.8f, 0.85f));
    BuildDishFence(scene, field.transform(), "ClunFence", C, Material::Create("ClunFence", {0.25f, 0.22f, 0.32f, 1.0f}, 0.2f, 0.4f));
    // The ball is built without being handed the field, unlike the dish and fence, so do not count
    // on switching the field to switch the ball.
    const BuiltBall ball = BuildLotteryBall(scene, "LotteryBall", C);

    GameObject& holder = scene.CreateObject("ClunChance");
    ClunChance& clun = holder.AddComponent<ClunChance>();
    clun.pusherMain = &r.main;
    // The dish and ball bundles are locals, but their members refer to objects in the scene, so
    // the addresses taken here remain valid after this function returns.
    clun.fieldBody = &dish.body;
    clun.fieldObj = &field;
    clun.turningDish = &dish.turning;
    clun.ballBody = &ball.body;
    clun.rescue = &ball.rescue;
    clun.mainCamera = &r.camera;

    // Pocket labels live on the canvas while the pockets turn in the world. They are all built at
    // the canvas centre and need placing over their pockets at run time.
    GameObject& labels = UiFactory::CreateRect(canvas, "ClunLabels", UiRectSpec::Fill()).gameObject();
    // One material shared by all the closing balls, so changing its colour for one pocket would
    // change it for every pocket.
    auto closeLook = Material::Create("ClunCloseBall", {0.9f, 0.2f, 0.25f, 1.0f}, 0.3f, 0.8f);
    for (int k = 0; k < ClunChance::POCKETS; ++k) {
        clun.clunTriggers[static_cast<std::size_t>(k)] = &BuildPocket(scene, dish.object, labels, clun, k, closeLook);
    }

    // Made after the labels so that it covers them, and before the step display, which is drawn
    // over it where they meet.
    Text& banner = Words(canvas, "WinupText", UiRectSpec::At({0.0f, -400.0f}, {700.0f, 300.0f}), "", 110.0f, kWhite);
    clun.winupText = &Effect(banner, TextEffectKind::Pop);

    clun.sJPCStep = &BuildSJPCStep(scene, canvas, r, clun, art);
    return clun;
}

}  // namespace

void BuildTableChances(Scene& scene, const TableChanceRefs& r) {
    // Owns the bitmaps that the sprites point into. This object must stay in the scene as long as
    // the slot, tickets or step display are in use.
    const ChanceArt& art = scene.CreateObject("ChanceArt").AddComponent<ChanceArt>();
    BuildViewpoints(scene, r);
    GameObject& canvas = UiFactory::CreateCanvas(scene, "ChanceCanvas", 5).gameObject();

    // The builders in this file only store main's address and read none of the pointers set below,
    // so these may still be empty while the builders run.
    PusherMain& main = r.main;
    main.slotMain = &BuildSlot(r.screenRoot, r, art);
    // Drawn in the order made: the pocket labels under fever's words and panel, the banner on top.
    main.clunChance = &BuildClun(scene, canvas, r, art);
    main.feverMode = &BuildFever(scene, r.screenRoot, canvas, r);
    main.directJPChance = &BuildTickets(r.screenRoot, r, art);
    BuildTreasure(r.screenRoot, r);
    ChanceMessage::Create(canvas);

    // OutQuad starts fast and slows towards the end: at half the time the value is already 0.75.
    r.clunStep.curve = [](float t) { return EaseValue(Ease::OutQuad, t); };
    BuildJackpots(scene, canvas, r, art);
    BuildPremiumChance(scene, canvas, r);
    BuildPremiumJackpotChance(scene, canvas, r);
    BuildRewardOffer(scene, r.screenRoot);
    // Last on the shared canvas, so whatever it adds there lies over the earlier chances. Moving
    // one of these calls changes what covers what.
    BuildSuperJackpot(scene, canvas, r);
}

}  // namespace medal
