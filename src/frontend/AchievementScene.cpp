/*
 * Builds the achievements window and the unlock pop-up in code and hands their parts to the
 * manager as plain pointers. Install creates the manager first, then a canvas under its object,
 * then the window with its rows, then the pop-up. Both start inactive; the manager's own methods
 * show and hide them later. Rows are built locked and are changed only once the manager marks them
 * as earned.
 */
#include <string>

#include "frontend/AchievementManager.h"
#include "frontend/AchievementObject.h"
#include "frontend/AchievementTexts.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the achievements window and the unlock pop-up, in design units.
struct AchievementLayout {
    int canvasOrder = 920;  // over every scene and the menu (900), under the fade cover
    Color dimmer{0.0f, 0.0f, 0.0f, 0.6f};
    // Centred on the screen, the window reaches up to 500. The pop-up, centred at 570 and 110
    // high, starts at 515, which leaves 15 units between them.
    Vec2 windowSize{660.0f, 1000.0f};  // its top stays clear of the pop-up
    Color windowColor{0.08f, 0.1f, 0.2f, 0.97f};
    // Header, list and close button are stacked without overlap: 480 to 410, 380 to -400 and -415
    // to -485, inside a window from 500 to -500. Changing one height means checking its
    // neighbours.
    Vec2 headerPosition{0.0f, 445.0f};
    Vec2 headerSize{600.0f, 70.0f};
    float headerFontSize = 44.0f;
    const char* header = "実績";
    Vec2 listPosition{0.0f, -10.0f};
    Vec2 listSize{620.0f, 780.0f};
    // The step from one row to the next; with rows 110 high it leaves a gap of 10.
    float rowHeight = 120.0f;
    Vec2 rowSize{600.0f, 110.0f};
    Color rowColor{0.16f, 0.18f, 0.3f, 1.0f};
    // The label covers -290 to -210 and the texts -190 to 290, so both fit a row running from -300
    // to 300.
    Vec2 labelPosition{-250.0f, 0.0f};
    Vec2 labelSize{80.0f, 80.0f};
    // Equal to the label's size, one pixel to a design unit.
    int labelTexturePixels = 80;
    Color lockedLabel{0.3f, 0.3f, 0.35f, 1.0f};
    Vec2 titlePosition{50.0f, 22.0f};
    Vec2 titleSize{480.0f, 50.0f};
    float titleFontSize = 30.0f;
    Vec2 guidePosition{50.0f, -26.0f};
    Vec2 guideSize{480.0f, 50.0f};
    float guideFontSize = 20.0f;
    const char* lockedName = "？？？";
    const char* lockedGuide = "未獲得";
    Vec2 closePosition{0.0f, -450.0f};
    Vec2 closeSize{240.0f, 70.0f};
    Color closeColor{0.55f, 0.2f, 0.2f, 1.0f};
    float closeFontSize = 32.0f;
    const char* closeLabel = "閉じる";

    Vec2 popupPosition{0.0f, 570.0f};  // from the centre of the screen, at the top
    Vec2 popupSize{600.0f, 110.0f};
    Color popupColor{0.1f, 0.08f, 0.02f, 0.92f};
    Vec2 popupHeadPosition{0.0f, 28.0f};
    Vec2 popupHeadSize{560.0f, 40.0f};
    float popupHeadFontSize = 24.0f;
    const char* popupHead = "実績を獲得しました!";
    Vec2 popupTitlePosition{0.0f, -18.0f};
    Vec2 popupTitleSize{560.0f, 56.0f};
    float popupTitleFontSize = 36.0f;
    // As tall as the pop-up, so the glow covers its full height while crossing. A change of width
    // also affects the sweep's end points in the manager.
    Vec2 glowSize{120.0f, 110.0f};
    Color glowColor{1.0f, 0.9f, 0.5f, 0.35f};
};
constexpr AchievementLayout kLayout;

// Makes one locked row and returns its component, which the node owns. The component's image and
// text pointers are still null here; GetObjectComponent fills them, and SetText must not be called
// before that.
AchievementObject& BuildRow(GameObject& content, int i, const Sprite& label) {
    // Measured down from the top edge of the content: row 0 is at -5, row 1 at -125 and row 40 at
    // -4805.
    UiRectSpec rect = UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -kLayout.rowHeight * static_cast<float>(i) - 5.0f},
                                         kLayout.rowSize);
    // This name and the three child names below are the paths GetObjectComponent searches for, so
    // a rename must be made in both places.
    Image& back = UiFactory::CreateImage(content, "Node (" + std::to_string(i) + ")", rect, kLayout.rowColor);
    back.raycastTarget = false;
    GameObject& node = back.gameObject();
    UiFactory::CreateImage(node, "LabelImage", UiRectSpec::At(kLayout.labelPosition, kLayout.labelSize),
                           kLayout.lockedLabel, label)
        .raycastTarget = false;
    UiFactory::CreateText(node, "TitleText", UiRectSpec::At(kLayout.titlePosition, kLayout.titleSize),
                          kLayout.lockedName, kLayout.titleFontSize, nullptr, TextAnchor::MiddleLeft);
    UiFactory::CreateText(node, "GuideText", UiRectSpec::At(kLayout.guidePosition, kLayout.guideSize),
                          kLayout.lockedGuide, kLayout.guideFontSize, nullptr, TextAnchor::MiddleLeft);
    AchievementObject& row = node.AddComponent<AchievementObject>();
    // The text table has to follow the enum's order. The name stored here is also the title the
    // pop-up shows.
    row.name = kAchievementTexts[static_cast<std::size_t>(i)].name;
    row.guide = kAchievementTexts[static_cast<std::size_t>(i)].guide;
    return row;
}

void BuildWindow(GameObject& canvas, AchievementManager& manager) {
    // A sibling of the window, not its parent, so the dimmer keeps its full size while the window
    // is scaled open and closed.
    Image& filter = UiFactory::CreateImage(canvas, "AchievementFilter", UiRectSpec::Fill(), kLayout.dimmer);
    filter.gameObject().SetActive(false);
    manager.filterImage = &filter;

    Image& window = UiFactory::CreateImage(canvas, "AchievementWindow",
                                           UiRectSpec::At({0.0f, 0.0f}, kLayout.windowSize), kLayout.windowColor);
    GameObject& w = window.gameObject();
    UiFactory::CreateText(w, "HeaderText", UiRectSpec::At(kLayout.headerPosition, kLayout.headerSize),
                          kLayout.header, kLayout.headerFontSize);
    // The content is 41 * 120 + 10 = 4930 high, of which the list shows 780, or six and a half
    // rows.
    ScrollRect& scroll = UiFactory::CreateScrollView(
        w, "ScrollView", UiRectSpec::At(kLayout.listPosition, kLayout.listSize),
        kLayout.rowHeight * static_cast<float>(ACHIEVEMENT_COUNT) + 10.0f);
    manager.scrollRect = &scroll;
    GameObject& content = scroll.content->gameObject();
    manager.contentTF = &content.transform();
    // Each row's label is a medal, grey until earned.
    manager.labelTexture = ProceduralTexture::MedalIcon(kLayout.labelTexturePixels);
    // The sprite points at the manager's bitmap, so the bitmap must be made before the rows and
    // live as long as they do. A local one would leave the labels pointing at a dead object.
    const Sprite label{&manager.labelTexture};
    // Pushed in index order, which is what lets an achievement's value find its row.
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) manager.achievementObjects.push_back(&BuildRow(content, i, label));
    // Must come after the loop and after contentTF is set, because it reads both.
    manager.GetObjectComponent();
    Button& close = UiFactory::CreateButton(w, "CloseButton", UiRectSpec::At(kLayout.closePosition, kLayout.closeSize),
                                            kLayout.closeColor, kLayout.closeLabel, kLayout.closeFontSize);
    // The captured reference stays valid because the button sits under the canvas, which Install
    // places beneath the manager's own object.
    close.onClick.AddListener([&manager] { manager.CloseButtonPush(); });
    manager.closeButton = &close;
    manager.achievementWindowRectTF = &w.transform();
    w.SetActive(false);
}

void BuildPopup(GameObject& canvas, AchievementManager& manager) {
    Image& popup = UiFactory::CreateImage(canvas, "GetAchievementWindow",
                                          UiRectSpec::At(kLayout.popupPosition, kLayout.popupSize), kLayout.popupColor);
    popup.raycastTarget = false;  // announces only: touches reach the game under it
    GameObject& p = popup.gameObject();
    p.AddComponent<RectMask>();  // the glow sweeps inside the pop-up only
    // The position given here is only a placeholder: GetAnimation moves the glow to its starting
    // side before each run.
    Image& glow = UiFactory::CreateImage(p, "GlowImage", UiRectSpec::At({0.0f, 0.0f}, kLayout.glowSize),
                                         kLayout.glowColor);
    glow.raycastTarget = false;
    manager.glowImage = &glow;
    UiFactory::CreateText(p, "HeadText", UiRectSpec::At(kLayout.popupHeadPosition, kLayout.popupHeadSize),
                          kLayout.popupHead, kLayout.popupHeadFontSize);
    // Empty until GetAnimation writes the title, which it does before activating the pop-up.
    manager.getAchievementText =
        &UiFactory::CreateText(p, "TitleText", UiRectSpec::At(kLayout.popupTitlePosition, kLayout.popupTitleSize), "",
                               kLayout.popupTitleFontSize);
    manager.getWindowRectTF = &p.transform();
    p.SetActive(false);
}

}  // namespace

AchievementManager& AchievementManager::Install(GameObject& residentRoot) {
    Scene& scene = residentRoot.scene();
    GameObject& object = scene.CreateObject("AchievementManager", &residentRoot.transform());
    // The manager exists before its UI, so its pointers are null until both builders have
    // returned. Each call builds a whole new set, so it belongs in one-time setup.
    AchievementManager& manager = object.AddComponent<AchievementManager>();
    Canvas& canvas = UiFactory::CreateCanvas(scene, "AchievementCanvas", kLayout.canvasOrder);
    canvas.gameObject().transform().SetParent(&object.transform(), false);
    BuildWindow(canvas.gameObject(), manager);
    BuildPopup(canvas.gameObject(), manager);
    return manager;
}

}  // namespace medal
