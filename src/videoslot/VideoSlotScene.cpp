/*
 * Builds the whole video slot screen in code: camera, canvas, director object, reels, controls and
 * pop-up windows. The components that run the game are added to the director first. The builder
 * functions then create widgets and store pointers to them in those components, and button
 * listeners lead presses back into the components' methods. Creation order matters because later
 * siblings are drawn over earlier ones, and several pop-ups start inactive or at zero scale.
 * Positions, sizes and many of the colours come from kSlotLayout, so layout changes mostly belong
 * there.
 */
#include "videoslot/VideoSlotScene.h"

#include <string>

#include "core/CameraAspect.h"
#include "core/FontManager.h"
#include "frontend/SubGameHelp.h"
#include "online/RankingBoard.h"
#include "online/RankingUploader.h"
#include "online/RankingWindows.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"
#include "videoslot/VS_AutoPlay.h"
#include "videoslot/VS_Information.h"
#include "videoslot/VS_LineEffect.h"
#include "videoslot/VS_LineMain.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_RewardAd.h"
#include "videoslot/VS_Symbol.h"
#include "videoslot/VS_UI.h"
#include "videoslot/VideoSlotLayout.h"

namespace medal {

namespace {

const SlotLayout& L = kSlotLayout;
// Rows 0 to 5 of five columns make 30 cells, and 15 tiles on their way out bring that to 45, which
// the present pool of 48 covers.
static_assert(kSlotLayout.poolSize >= VS_Main::MIN_POOL, "the pool must offer a tile for every cell while 15 leave");
static_assert(kPayLines.size() <= 27, "the line colours and the window are laid out for at most 27 lines");

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color kDimmer{0.0f, 0.0f, 0.0f, 0.6f};

// Returns the text by reference, so callers can keep its address in a component. The colour is set
// after creation because CreateText is given none.
Text& Label(GameObject& parent, const char* name, const UiRectSpec& rect, std::string_view text, float size,
            const Color& color = kWhite) {
    Text& t = UiFactory::CreateText(parent, name, rect, text, size);
    t.color = color;
    return t;
}

// Uses the entry's name, place, size, colour and label, but not its value: a caller that needs the
// value must pass it on in its own listener. The position counts from the parent's centre, so an
// entry given in screen coordinates has to be shifted when the parent is not centred on the
// screen.
Button& MakeButton(GameObject& parent, const ButtonSpec& entry, float fontSize = 34.0f) {
    return UiFactory::CreateButton(parent, entry.name, UiRectSpec::At(entry.position, entry.size), entry.color, entry.label,
                                   fontSize);
}

// The tiles of the window: a pool of free tiles under a clipping rectangle.
void BuildTiles(GameObject& reels, VS_Main& main) {
    // Tiles are built without a symbol, all on the same spot and inactive. They do nothing on
    // screen until one is taken from main.symbols, given a look and a cell, and switched on.
    for (int i = 0; i < L.poolSize; ++i) {
        GameObject& tileObject = UiFactory::CreateRect(reels, "Symbol (" + std::to_string(i) + ")",
                                                       UiRectSpec::At({0.0f, 0.0f}, L.tileSize)).gameObject();
        VS_Symbol& tile = tileObject.AddComponent<VS_Symbol>();
        tile.vs_Main = &main;
        // Drawn first, so the flash of a lit tile shows as a rim behind its face.
        tile.pressEffect = &UiFactory::CreateImage(tileObject, "PressEffect", UiRectSpec::Fill(-5.0f), kGold);
        // Switches off just the flash image. The tile's own SetActive(false) below hides the whole
        // tile, so activating a tile later does not light its flash or its WILD caption.
        tile.pressEffect->SetEnabled(false);
        tile.symbolImage = &UiFactory::CreateImage(tileObject, "Face", UiRectSpec::Fill(), kWhite);
        tile.symbolText = &Label(tileObject, "Mark", UiRectSpec::Fill(4.0f), "", L.markSize);
        tile.wildText = &Label(tileObject, "WildText", UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 4.0f}, {100.0f, 26.0f}),
                               "WILD", L.wildCaptionSize, {1.0f, 0.2f, 0.7f, 1.0f});
        tile.wildText->SetEnabled(false);
        tileObject.SetActive(false);
        main.symbols.push_back(&tile);
    }
}

// Each pay line drawn as a trail of dots through the centres of its five cells.
void BuildLines(GameObject& window, VS_LineMain& lineMain) {
    // The position in lineEffects equals the index in kPayLines, so line n's effect can be found
    // by its number. Keep both in the same order.
    for (std::size_t n = 0; n < kPayLines.size(); ++n) {
        GameObject& line = UiFactory::CreateRect(window, "Line (" + std::to_string(n) + ")", UiRectSpec::Fill()).gameObject();
        VS_LineEffect& effect = line.AddComponent<VS_LineEffect>();
        effect.linePos_y = kPayLines[n];
        const Color color = L.lineColors[n % L.lineColors.size()];
        const float wobble = (static_cast<float>(n % 5) - 2.0f) * 4.0f;  // keeps overlapping lines apart
        // VideoSlotAutoplayer looks for this object by the name "LineRenderer" to tell that a line
        // is showing, so a rename must be made there too.
        GameObject& trail = UiFactory::CreateRect(line, "LineRenderer", UiRectSpec::Fill()).gameObject();
        // Four segments join five columns, and c + 1 reaches 4, the last valid column of the line.
        for (int c = 0; c < 4; ++c) {
            const Vec3 from = VS_Symbol::CellPosition(c, effect.linePos_y[c]);
            const Vec3 to = VS_Symbol::CellPosition(c + 1, effect.linePos_y[c + 1]);
            for (int d = 0; d < L.lineDotsPerColumn; ++d) {
                // With 6 dots per segment t takes 0, 1/6 up to 5/6 and never 1. The end of a
                // segment is the start of the next, so a shared cell gets one dot instead of two
                // on top of each other. A line has 24 dots in all.
                const float t = static_cast<float>(d) / L.lineDotsPerColumn;
                const Vec2 at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t + wobble};
                UiFactory::CreateImage(trail, "Dot", UiRectSpec::At(at, Vec2(L.lineDotSize)), color).raycastTarget = false;
            }
        }
        effect.lineRenderer = &trail;
        // Just the dots are hidden. The line object that carries the VS_LineEffect stays active,
        // so the component is not switched off together with its picture.
        trail.SetActive(false);
        lineMain.lineEffects.push_back(&effect);
    }
}

// Returns the full-screen dimmer, with the frame as its child, so one SetActive on the result
// shows or hides both. Widgets added to it afterwards are drawn over the frame.
GameObject& Panel(GameObject& parent, const char* name) {
    GameObject& panel = UiFactory::CreateImage(parent, name, UiRectSpec::Fill(), kDimmer).gameObject();
    UiFactory::CreateImage(panel, "Frame", UiRectSpec::At({0.0f, 0.0f}, L.panelSize), L.panelColor);
    return panel;
}

void BuildFreeSpinPanels(GameObject& root, VS_UI& ui) {
    GameObject& award = Panel(root, "GetFreeSpins");
    ui.getFreeSpinUI.getFreeSpinsObj = &award;
    Text& wonText = Label(award, "GetFreeSpinsText", UiRectSpec::At(L.getFreeSpinsTextPosition, {600.0f, 300.0f}), "", 56.0f, kGold);
    // The text starts at twice its size and the strip window below at zero, so the strip remains
    // invisible after the panel is activated until its scale is raised.
    wonText.transform().localScale = Vec3{2.0f};
    ui.getFreeSpinUI.getFreeSpinsText = &wonText;
    Image& strip = UiFactory::CreateImage(award, "ExtraWildWindow", UiRectSpec::At(L.extraWildWindowPosition, L.extraWildWindowSize),
                                          {0.05f, 0.02f, 0.1f, 1.0f});
    // The strip is far wider than its window; without the mask the pictures beside the centred one
    // would lie across the panel.
    strip.gameObject().AddComponent<RectMask>();
    strip.transform().localScale = Vec3{0.0f};
    ui.getFreeSpinUI.extraWildWindowRectTF = &strip.transform();
    Label(award, "ExtraWildCaption", UiRectSpec::At(L.extraWildWindowPosition + Vec2{0.0f, 120.0f}, {400.0f, 50.0f}),
          "EXTRA WILD", 36.0f);
    // Stops at diamond, so the wild and the scatter are not on the strip. Pictures are added in
    // symbol order, which makes the index in symbolsRectTF the symbol's own index.
    for (int s = Index(SymbolType::cherry); s <= Index(SymbolType::diamond); ++s) {
        const SymbolLook& look = L.symbolLooks[s];
        // The step of 175 equals the width of extraWildWindowSize, so when one picture is centred
        // its neighbours are fully outside: symbol 0 sits at 0, symbol 3 at 525, symbol 7 at 1225.
        // If the window's width changes, this step has to change with it.
        Image& picture = UiFactory::CreateImage(strip.gameObject(), "Strip (" + std::to_string(s) + ")",
                                                UiRectSpec::At({175.0f * s, 0.0f}, L.stripPictureSize), look.face);
        Label(picture.gameObject(), "Mark", UiRectSpec::Fill(), look.mark, 70.0f, look.markColor);
        ui.getFreeSpinUI.symbolsRectTF.push_back(&picture.transform());
    }
    ui.getFreeSpinUI.curve = AnimationCurve(std::vector<Keyframe>(L.stripSettleKeys.begin(), L.stripSettleKeys.end()));
    Button& start = UiFactory::CreateButton(award, "StartFreeSpinsButton", UiRectSpec::At(L.panelButtonPosition, L.panelButtonSize),
                                            {0.85f, 0.2f, 0.15f, 1.0f}, "START", 44.0f);
    // The listener holds a reference to the VS_UI on the director object, so that object must live
    // as long as the button can be pressed. The other listeners built here depend on their
    // components in the same way.
    start.onClick.AddListener([&ui] { ui.StartFreeSpin(); });
    // Hidden separately from its panel, so opening the award screen does not yet offer the button.
    // VideoSlotAutoplayer finds it by name and taps it once it is shown.
    start.gameObject().SetActive(false);
    ui.getFreeSpinUI.startFreeSpinsButton = &start;
    award.SetActive(false);

    GameObject& end = Panel(root, "EndFreeSpins");
    ui.endFreeSpinUI.endFreeSpinsObj = &end;
    Label(end, "Caption", UiRectSpec::At({0.0f, 230.0f}, {600.0f, 120.0f}), "FREE SPINS\nTOTAL WIN", 52.0f, kGold);
    // The number sits in a holder of its own, and the VS_UI gets the holder's transform as well as
    // the text, so the holder can be moved or scaled without touching the text's own rectangle.
    GameObject& value = UiFactory::CreateRect(end, "WinValue", UiRectSpec::At(L.endWinValuePosition, {600.0f, 160.0f})).gameObject();
    ui.endFreeSpinUI.winValueRectTF = &value.transform();
    ui.endFreeSpinUI.winValueText = &Label(value, "WinValueText", UiRectSpec::Fill(), "0", 110.0f, kGold);
    Button& ok = UiFactory::CreateButton(end, "EndFreeSpinsButton", UiRectSpec::At(L.panelButtonPosition, L.panelButtonSize),
                                         {0.2f, 0.5f, 0.3f, 1.0f}, "OK", 44.0f);
    ok.onClick.AddListener([&ui] { ui.EndFreeSpin(); });
    ok.gameObject().SetActive(false);
    ui.endFreeSpinUI.endFreeSpinsButton = &ok;
    end.SetActive(false);
}

void BuildBigWin(GameObject& root, VS_UI& ui) {
    GameObject& back = UiFactory::CreateImage(root, "BackEffect", UiRectSpec::Fill(), L.bigWinBack).gameObject();
    back.SetActive(false);
    ui.backEffect = &back;
    GameObject& medals = UiFactory::CreateRect(root, "MedalEffect", UiRectSpec::Fill()).gameObject();
    // The texture must be made before the medals below, whose sprites point at it. It is a member
    // of the VS_UI, not a local, because those pointers outlive this function.
    ui.medalTexture = ProceduralTexture::MedalIcon(L.medalPixels);
    for (const Vec2& at : L.medalPositions) {
        UiFactory::CreateImage(medals, "Medal", UiRectSpec::At(at, Vec2(L.medalSize)), L.medalColor, Sprite{&ui.medalTexture})
            .raycastTarget = false;
    }
    medals.SetActive(false);
    ui.medalEffect = &medals;
    Text& title = Label(root, "BigWinText", UiRectSpec::At(L.bigWinTitlePosition, {680.0f, 200.0f}), "BIG WIN!", L.bigWinTitleSize, kGold);
    ui.bigWinTextEffect = &title.gameObject().AddComponent<TextEffect>();
    title.gameObject().SetActive(false);
    // The value and its glow share this centre and size and so cover each other exactly. They hang
    // on the root, not inside the slot window, because the window's mask would cut their 680 units
    // down to 590.
    const Vec2 valueAt = L.windowPosition;
    ui.bigWinValueText = &Label(root, "BigWinValueText", UiRectSpec::At(valueAt, {680.0f, 160.0f}), "0", L.bigWinValueSize, kGold);
    ui.bigWinValueText->gameObject().SetActive(false);
    ui.bigWinValueGlowText = &Label(root, "BigWinValueGlowText", UiRectSpec::At(valueAt, {680.0f, 160.0f}), "0", L.bigWinValueSize, kGold);
    // The count-ups are tinted grey as they run: the gold face with its outline keeps them readable.
    const FontManager& fonts = *FontManager::I();
    for (Text* value : {ui.bigWinValueText, ui.bigWinValueGlowText, &title}) {
        value->font = fonts.GetFontAsset(FontManager::AssetType::Samarin);
        value->look = fonts.GetSamarinMaterial(FontManager::SamarinType::GoldJP);
    }
    ui.bigWinValueGlowText->gameObject().SetActive(false);
}

void BuildControls(GameObject& root, VS_Main& main, VS_UI& ui, VS_AutoPlay& autoPlay) {
    // The bet buttons, the start and auto buttons and the row of game counts are all children of
    // this object, so hiding it takes them away together.
    GameObject& bets = UiFactory::CreateRect(root, "BetControll", UiRectSpec::At(L.betControlPosition, {720.0f, 100.0f})).gameObject();
    ui.betControllObj = &bets;
    ui.selectBetText = &Label(bets, "SelectBetText", UiRectSpec::At({0.0f, 0.0f}, L.selectBetSize), "", 36.0f, kGold);
    for (const ButtonSpec& entry : L.betButtons) {
        Button& b = MakeButton(bets, entry);
        // A copy for the listener to keep. The sign picks the handler but is not removed: the -10
        // button calls BetDownButtonPush(-10), the +10 button BetUpButtonPush(10).
        const int step = entry.value;
        if (step > 0) {
            b.onClick.AddListener([&ui, step] { ui.BetUpButtonPush(step); });
        } else {
            b.onClick.AddListener([&ui, step] { ui.BetDownButtonPush(step); });
        }
    }
    Button& start = MakeButton(bets, L.startButton, 52.0f);
    // The layout gives this button in screen coordinates, but its parent is centred at (0, -260),
    // so the parent's position is subtracted: (0, -420) becomes (0, -160). The auto button below
    // and the row of counts are shifted the same way; the bet buttons are already relative.
    start.transform().localPosition = Vec3{L.startButton.position - L.betControlPosition, 0.0f};
    start.onClick.AddListener([&ui] { ui.GameStartButtonPush(); });
    ui.gameStartButton = &start;
    autoPlay.gameStartButtonObj = &start.gameObject();

    Button& autoButton = MakeButton(bets, L.autoButton);
    autoButton.transform().localPosition = Vec3{L.autoButton.position - L.betControlPosition, 0.0f};
    autoButton.onClick.AddListener([&autoPlay] { autoPlay.AutoPlayButtonPush(); });
    // The row of counts lies where the start button is, so the two should not show at once. The
    // VS_AutoPlay holds both objects for that reason. VideoSlotAutoplayer takes this object being
    // shown as the sign that the counts can be tapped.
    GameObject& counts = UiFactory::CreateRect(bets, "AutoPlayButtonAnchor",
                                               UiRectSpec::At(L.autoCountPosition - L.betControlPosition, {420.0f, 100.0f})).gameObject();
    for (const ButtonSpec& entry : L.autoCountButtons) {
        const int games = entry.value;
        MakeButton(counts, entry).onClick.AddListener([&autoPlay, games] { autoPlay.AutoPlayCountButtonPush(games); });
    }
    counts.SetActive(false);
    autoPlay.autoPlayButtonAnchorObj = &counts;

    // A child of the root, not of the bet controls in whose place it lies, so the remaining count
    // and the STOP button can stay up while those controls are hidden.
    GameObject& panel = UiFactory::CreateImage(root, "AutoPlayAnchor", UiRectSpec::At(L.autoPanelPosition, {560.0f, 110.0f}),
                                               {0.1f, 0.25f, 0.15f, 0.9f}).gameObject();
    autoPlay.autoPlayCountText = &Label(panel, "AutoPlayCountText", UiRectSpec::At({-80.0f, 0.0f}, {360.0f, 100.0f}), "", 30.0f);
    MakeButton(panel, L.autoStopButton).onClick.AddListener([&autoPlay] { autoPlay.AutoPlayStopButtonPush(); });
    panel.SetActive(false);
    autoPlay.autoPlayAnchorObj = &panel;
    autoPlay.vs_Main = &main;
}

void BuildInformation(GameObject& root, Button& openButton, VS_Main& main, VS_Information& info) {
    info.vs_Main = &main;
    Image& filter = UiFactory::CreateImage(root, "InformationFilter", UiRectSpec::Fill(), kDimmer);
    filter.gameObject().SetActive(false);
    info.filterImage = &filter;
    Image& window = UiFactory::CreateImage(root, "InformationWindow", UiRectSpec::At({0.0f, 0.0f}, L.infoWindowSize), L.panelColor);
    info.windowRectTF = &window.transform();
    Label(window.gameObject(), "Title", UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -20.0f}, {560.0f, 60.0f}), "PAY TABLE", 44.0f, kGold);
    // Nine rows, cherry to wild, of 80 units and a margin of 20 at top and bottom give 760. The
    // view is 620 high, so the table scrolls by 140. Another row needs the 9 changed as well.
    const float contentHeight = L.infoRowHeight * 9.0f + 40.0f;
    ScrollRect& scroll = UiFactory::CreateScrollView(window.gameObject(), "Scroll View",
                                                     UiRectSpec::At({0.0f, -20.0f}, L.infoWindowSize - Vec2{40.0f, 200.0f}),
                                                     contentHeight);
    info.scrollRect = &scroll;
    GameObject& content = scroll.content->gameObject();
    constexpr std::array<float, 3> kColumnsX{20.0f, 140.0f, 260.0f};
    // The table ends at wild: the scatter has no row, as it awards free spins instead of paying on
    // a line.
    for (int i = 0; i <= Index(SymbolType::wild); ++i) {
        // The middle of the row, measured down from the top of the content: -60 for row 0, -700
        // for row 8. The offsets added below turn it into the top edge of each item, such as 35
        // for an icon 70 high.
        const float y = -L.infoRowHeight * (static_cast<float>(i) + 0.5f) - 20.0f;
        const SymbolLook& look = L.symbolLooks[i];
        Image& icon = UiFactory::CreateImage(content, "Icon", UiRectSpec::Pinned({0.5f, 1.0f}, {-210.0f, y + 35.0f}, Vec2(70.0f)),
                                             look.face);
        Label(icon.gameObject(), "Mark", UiRectSpec::Fill(), look.mark, 30.0f, look.markColor);
        for (int j = 0; j < 3; ++j) {
            Label(content, "Count", UiRectSpec::Pinned({0.5f, 1.0f}, {kColumnsX[j] - 100.0f, y + 45.0f}, {60.0f, 24.0f}),
                  std::to_string(j + 3) + "x", 20.0f, {0.7f, 0.7f, 0.8f, 1.0f});
            // Three texts per symbol, for 3, 4 and 5 in a row: cherry fills 0 to 2 and wild 24 to
            // 26. They are left empty here because the amounts depend on the current bet.
            info.oddsValueTexts[3 * i + j] =
                &Label(content, "OddsValue", UiRectSpec::Pinned({0.5f, 1.0f}, {kColumnsX[j] - 100.0f, y + 15.0f}, {120.0f, 40.0f}),
                       "", 32.0f);
        }
    }
    Button& close = UiFactory::CreateButton(window.gameObject(), "CloseButton",
                                            UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 20.0f}, {240.0f, 80.0f}),
                                            {0.4f, 0.4f, 0.5f, 1.0f}, "CLOSE", 36.0f);
    close.onClick.AddListener([&info] { info.CloseWindow(); });
    info.closeButton = &close;
    window.transform().localScale = Vec3{0.0f};
    window.gameObject().SetActive(false);
    openButton.onClick.AddListener([&info] { info.ShowWindow(); });
}

void BuildRewardOffer(GameObject& root, VS_RewardAd& offer) {
    Image& filter = UiFactory::CreateImage(root, "RewardFilter", UiRectSpec::Fill(), kDimmer);
    filter.gameObject().SetActive(false);
    offer.filterImage = &filter;
    GameObject& window = UiFactory::CreateRect(root, "RewardWindow", UiRectSpec::At({0.0f, 0.0f}, L.rewardWindowSize)).gameObject();
    offer.windowAnimation = &window.AddComponent<WindowAnimation>();
    GameObject& image = UiFactory::CreateImage(window, "WindowImage", UiRectSpec::Fill(), L.panelColor).gameObject();
    // The message promises 30 games at twice the scatter rate. Those numbers are plain text, not
    // taken from any constant, so they must be edited by hand if the offer changes.
    Label(image, "Message", UiRectSpec::At({0.0f, 80.0f}, {520.0f, 200.0f}),
          "動画を最後まで見ると\n30ゲームの間\nスキャッターの出現率が2倍!", 34.0f);
    offer.showButton = &UiFactory::CreateButton(image, "ShowButton", UiRectSpec::At({-130.0f, -130.0f}, {220.0f, 90.0f}),
                                                {0.8f, 0.55f, 0.1f, 1.0f}, "見る", 38.0f);
    offer.cancelButton = &UiFactory::CreateButton(image, "CancelButton", UiRectSpec::At({130.0f, -130.0f}, {220.0f, 90.0f}),
                                                  {0.4f, 0.4f, 0.5f, 1.0f}, "やめる", 38.0f);
    offer.showButton->onClick.AddListener([&offer] { offer.ShowButtonPush(); });
    offer.cancelButton->onClick.AddListener([&offer] { offer.CloseButtonPush(); });
    // Unlike the information window, this one is hidden by its zero scale alone. The object stays
    // active, and so does the WindowAnimation on it.
    window.transform().localScale = Vec3{0.0f};
}

}  // namespace

void BuildVideoSlotScene(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = L.background;
    cameraObject.AddComponent<CameraAspect>().targetCamera = &camera;

    GameObject& canvas = UiFactory::CreateCanvas(scene, "VideoSlotCanvas").gameObject();
    GameObject& root = UiFactory::CreateImage(canvas, "Background", UiRectSpec::Fill(), L.background).gameObject();
    Text& title = Label(root, "Title", UiRectSpec::At(L.titlePosition, {600.0f, 90.0f}), "VIDEO SLOT", 64.0f, kGold);
    title.font = FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin);

    // All five components are added before any pointers are set, since they refer to each other.
    // The VS_AutoPlay and VS_Information get their vs_Main later, in BuildControls and
    // BuildInformation.
    GameObject& director = scene.CreateObject("VS_Main");
    VS_Main& main = director.AddComponent<VS_Main>();
    VS_LineMain& lineMain = director.AddComponent<VS_LineMain>();
    VS_UI& ui = director.AddComponent<VS_UI>();
    VS_AutoPlay& autoPlay = director.AddComponent<VS_AutoPlay>();
    VS_Information& info = director.AddComponent<VS_Information>();
    main.lineMain = &lineMain;
    main.vs_UI = &ui;
    main.vs_AutoPlay = &autoPlay;
    lineMain.vs_Main = &main;
    ui.vs_Main = &main;

    Image& lattice = UiFactory::CreateImage(root, "Lattice", UiRectSpec::At(L.windowPosition, L.windowSize + Vec2(2.0f * L.latticeBorder)),
                                            L.latticeTint);
    // The texture holds twice the cells in view each way, 32 x 20 instead of 16 x 10, and the
    // sprite below shows half of it in each direction. That leaves room to shift the visible part
    // by up to half the texture without running over its edge.
    main.latticeTexture = VS_Main::LatticeTexture(L.latticeCellPixels, 2 * L.latticeColumns, 2 * L.latticeRows);
    lattice.sprite = Sprite{&main.latticeTexture, Vec2{0.0f}, Vec2{0.5f}};
    main.latticeImage = &lattice;
    // The window lets the lattice show through between the tiles; its frame is the lattice too.
    Image& window = UiFactory::CreateImage(root, "SlotWindow", UiRectSpec::At(L.windowPosition, L.windowSize), L.windowShade);
    window.gameObject().AddComponent<RectMask>();
    GameObject& reels = UiFactory::CreateRect(window.gameObject(), "Reels", UiRectSpec::Fill()).gameObject();
    // Tiles, lines and win text are added in this order so that the lines are drawn over the tiles
    // and the win text over both. The reels fill the window, so tiles and line dots share one
    // centre and the same cell positions.
    BuildTiles(reels, main);
    BuildLines(window.gameObject(), lineMain);
    ui.winText = &Label(window.gameObject(), "WinText", UiRectSpec::At(L.winTextPosition, {560.0f, 130.0f}), "0", L.winFontSize, kGold);
    ui.winText->gameObject().SetActive(false);

    ui.freeSpinsLeftText = &Label(root, "FreeSpinsLeftText", UiRectSpec::At(L.freeSpinsLeftPosition, {600.0f, 60.0f}), "", 40.0f, kGold);
    ui.freeSpinsLeftText->gameObject().SetActive(false);
    ui.totalBetText = &Label(root, "TotalBetText", UiRectSpec::At(L.totalBetPosition, L.statusSize), "BET 0", L.statusFontSize);
    ui.totalWinText = &Label(root, "TotalWinText", UiRectSpec::At(L.totalWinPosition, L.statusSize), "0", L.statusFontSize, kGold);
    Label(root, "TotalWinCaption", UiRectSpec::At(L.totalWinPosition + Vec2{0.0f, -36.0f}, L.statusSize), "WIN", 22.0f,
          {0.7f, 0.7f, 0.8f, 1.0f});

    BuildControls(root, main, ui, autoPlay);
    Button& infoButton = MakeButton(root, L.infoButton);
    Text& notMedal = Label(root, "NotMedalText", UiRectSpec::At(L.notMedalPosition, {600.0f, 60.0f}), "メダルが足りません",
                           40.0f, {1.0f, 0.3f, 0.3f, 1.0f});
    ui.notMedalTextEffect = &notMedal.gameObject().AddComponent<TextEffect>();
    GameObject* notMedalObject = &notMedal.gameObject();
    // The message hides itself when its effect ends, so whoever shows it need not time its
    // removal.
    ui.notMedalTextEffect->onFinished.AddListener([notMedalObject] { notMedalObject->SetActive(false); });
    notMedalObject->SetActive(false);

    GameObject& offerHolder = scene.CreateObject("VS_RewardAd");
    VS_RewardAd& offer = offerHolder.AddComponent<VS_RewardAd>();
    main.vs_RewardAd = &offer;
    Button& adButton = MakeButton(root, L.adButton, 26.0f);
    adButton.onClick.AddListener([&offer] { offer.AdButtonPush(); });
    adButton.gameObject().SetActive(false);
    offer.adButtonObj = &adButton.gameObject();
    offer.rewardCountText = &Label(root, "RewardCountText", UiRectSpec::At(L.rewardCountPosition, {380.0f, 80.0f}),
                                   "", 24.0f, {1.0f, 0.8f, 0.3f, 1.0f});
    offer.rewardCountText->gameObject().SetActive(false);

    // Help and ranking hang on the canvas, beside the root and after it. They are therefore drawn
    // over everything in the root, including the panels that are added to the root further down.
    SubGameHelp& help = SubGameHelp::Build(canvas, L.helpTitle, L.helpContentHeight);
    Text& rules = Label(help.content()->gameObject(), "Rules", UiRectSpec::Fill(20.0f), L.helpText, 28.0f);
    rules.alignment = TextAnchor::UpperLeft;
    MakeButton(root, L.helpButton, 44.0f).onClick.AddListener([&help] { help.ShowWindow(); });

    RankingBoard& board = BuildRankingBoard(canvas, RankingType::VIDEOSLOT);
    MakeButton(root, L.rankingButton, 30.0f).onClick.AddListener([&board] { board.ShowWindow(); });
    main.rankingUploader = &BuildRankingUploader(canvas, RankingType::VIDEOSLOT);
    // The score is worked out when the uploader asks for it, so it uses the total win and bet
    // level of that moment, not the values at the time the scene is built.
    main.rankingUploader->scoreSource = [&main] { return RankingScore::VideoSlot(main.totalWin, main.betLV); };

    // These come last in the root so that they cover the reels and buttons made above. The info
    // button has to exist by now, because BuildInformation attaches the listener that opens its
    // window.
    BuildBigWin(root, ui);
    BuildFreeSpinPanels(root, ui);
    BuildInformation(root, infoButton, main, info);
    BuildRewardOffer(root, offer);
}

}  // namespace medal
