/*
 * Builds the resident menu in code: banner, pause menu, my-data window, option window and two
 * confirmations, on one canvas. BuildResidentMenu creates the managers first, then each builder
 * makes its objects, stores pointers to them in the managers' fields and ties the buttons to the
 * managers' methods. The option pages come from tables indexed by item number, so their order has
 * to agree with OptionManager's items and with unlockFlag; the my-data captions follow
 * MyDataManager::Rows in the same way. Each dimmer is created just before its window, so the
 * window comes after it among the canvas's children.
 */
#include "frontend/ResidentMenu.h"

#include <array>
#include <string>

#include "core/MaterialManager.h"
#include "core/records/MyData.h"
#include "core/records/OptionData.h"
#include "frontend/MenuBanner.h"
#include "frontend/MenuButtonLight.h"
#include "frontend/MyDataManager.h"
#include "frontend/OptionManager.h"
#include "frontend/WindowBuild.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/ProceduralTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the resident menu, in design units (720 x 1280, origin at the centre).
struct MenuLayout {
    int canvasOrder = 900;  // above every scene, below the achievements (920) and the fade cover (1000)
    Color closeColor{0.55f, 0.2f, 0.2f, 1.0f};

    // The banner along the bottom edge, below the shooting area's lower strip.
    Vec2 bannerSize{720.0f, 64.0f};
    Color bannerColor{0.03f, 0.03f, 0.08f, 0.88f};
    Vec2 medalCaptionPosition{14.0f, 0.0f};
    Vec2 medalCaptionSize{110.0f, 56.0f};
    Vec2 haveMedalPosition{120.0f, 0.0f};
    Vec2 haveMedalSize{240.0f, 56.0f};
    float haveMedalFontSize = 38.0f;
    Vec2 revenuePosition{370.0f, 0.0f};
    Vec2 revenueSize{180.0f, 56.0f};
    float revenueFontSize = 30.0f;
    // MENU is a lit arcade button in the cabinet's lower front, lit in the table frame's hue.
    Vec2 menuButtonPosition{-10.0f, 0.0f};  // from the right end
    Vec2 menuButtonSize{156.0f, 56.0f};
    int menuPictureHeight = 64;  // pixels of its painted face, as wide as the button's shape
    Color menuButtonUnlit{0.3f, 0.85f, 1.0f, 1.0f};  // while the frame glows no colour
    // The banner is 64 high, so 76 leaves 12 units between its top edge and this button.
    Vec2 topUpPosition{14.0f, 76.0f};  // from the banner's bottom-left corner, just above it
    Vec2 topUpSize{260.0f, 64.0f};
    Color topUpColor{0.85f, 0.45f, 0.1f, 1.0f};
    const char* topUpLabel = "メダル補充 (300枚)";

    // The pause menu.
    Vec2 menuSize{560.0f, 780.0f};
    float menuTitleY = 320.0f;
    // Six entries go down from here in steps of 104: 200, 96, -8, -112, -216 and -320. The last
    // one ends at -362, inside the window's lower edge at -390; a seventh would not fit without a
    // smaller step.
    float menuFirstY = 200.0f;
    float menuStep = 104.0f;
    Vec2 menuEntrySize{440.0f, 84.0f};
    float entryFontSize = 36.0f;

    // The my-data window.
    Vec2 myDataSize{660.0f, 1060.0f};
    float windowTitleY = 470.0f;
    Vec2 scrollPosition{0.0f, 10.0f};
    Vec2 scrollSize{620.0f, 820.0f};
    // Eighteen rows make 1368 units of content for a view 820 high, which is why the list scrolls.
    float rowHeight = 76.0f;
    float rowFontSize = 28.0f;
    float closeY = -460.0f;

    // The option window.
    Vec2 optionSize{700.0f, 1120.0f};
    // Centre of the first of three button rows; the others follow at 328 and 256. The last row
    // ends at 224, and the page below begins at -80 + 280 = 200.
    float itemGridTop = 400.0f;
    // Five across with the gaps take 5 * 128 + 4 * 8 = 672 units of the window's 700, so wider
    // buttons need fewer columns.
    Vec2 itemButtonSize{128.0f, 64.0f};
    float itemButtonGap = 8.0f;
    float itemFontSize = 20.0f;
    Vec2 pagePosition{0.0f, -80.0f};
    Vec2 pageSize{660.0f, 560.0f};
    Color pageColor{0.06f, 0.07f, 0.16f, 1.0f};
    Vec2 sliderSize{540.0f, 44.0f};
    Color sliderTrack{0.25f, 0.25f, 0.32f, 1.0f};
    Color sliderFill{0.35f, 0.6f, 1.0f, 1.0f};
    Color sliderHandle{1.0f, 1.0f, 1.0f, 1.0f};
    Vec2 toggleSize{90.0f, 90.0f};
    Color lockColor{0.02f, 0.02f, 0.05f, 0.94f};
    Vec2 unlockButtonSize{360.0f, 84.0f};
    Vec2 resetButtonSize{360.0f, 76.0f};

    // The confirmation windows over the options.
    Vec2 confirmSize{600.0f, 380.0f};
    Vec2 edgeConfirmSize{660.0f, 560.0f};
};
constexpr MenuLayout kLayout;

// What each option item is called on its button and on its page, and its slider's range.
struct ItemSpec {
    const char* button;
    const char* title;
    // The range is in slider units, the ones ControlValue returns and WriteOption takes, not in
    // the units of the stored option.
    float minValue;
    float maxValue;
    bool wholeNumbers;
};
// Indexed by item number. A range of 10 to 100 means jackpot starts of 1000 to 10000, 0 to 8 means
// edge angles of 0 to 40 degrees, 1 to 20 means speeds of 0.1 to 2, and 1 to 4 means 15 to 60
// frames per second. The range of item 2 goes unused, since its page has toggles.
constexpr std::array<ItemSpec, OptionManager::ITEM_COUNT> kItems{{
    {"BGM", "BGM音量", 0.0f, 1.0f, false},
    {"SE", "SE音量", 0.0f, 1.0f, false},
    {"メダル", "メダルデザイン", 0.0f, 1.0f, false},
    {"GJP", "ゴールドJP初期値", 10.0f, 100.0f, true},
    {"SVJP", "シルバーJP初期値", 10.0f, 100.0f, true},
    {"SJP", "スーパーJP初期値", 10.0f, 100.0f, true},
    {"PMJP", "プレミアムJP初期値", 10.0f, 100.0f, true},
    {"エッジ", "エッジ角度", 0.0f, 8.0f, true},
    {"払出速度", "JP払い出し速度", 0.0f, 1.0f, false},
    {"枠色", "フィールド枠の色", 0.0f, 1.0f, false},
    {"メダル色", "メダル枠の色", 0.0f, 1.0f, false},
    {"ボール色", "ボールの色", 0.0f, 1.0f, false},
    {"速度", "ゲームスピード", 1.0f, 20.0f, true},
    {"FPS", "フレームレート", 1.0f, 4.0f, true},
    {"レート", "プッシャーゲームレート", 1.0f, 10.0f, true},
}};
// The items under the five covers, in the order of OptionData::unlockFlag.
constexpr std::array<int, OptionManager::LOCK_COUNT> kLockedItems{8, 9, 10, 11, 12};
// Item pages that carry a jackpot reset button, with the jackpot it resets (0 gold, 1 silver, 2 super).
constexpr std::array<int, 3> kResetItems{3, 4, 5};

// The names on the my-data rows, in the order of MyDataManager::Rows.
constexpr std::array<const char*, 18> kMyDataCaptions{
    "プレイ時間", "所持メダル", "ユーザー名", "ゴールドJP獲得回数", "ゴールドJP最高獲得枚数",
    "シルバーJP獲得回数", "シルバーJP最高獲得枚数", "スーパーJP獲得回数", "スーパーJP最高獲得枚数",
    "プレミアムJP獲得回数", "プレミアムJP最高獲得枚数", "フィーバー最高獲得枚数", "ストライク最高獲得枚数",
    "オーバーカム最高獲得枚数", "ラッシュチャンス最高連チャン", "フリースピン獲得回数", "ビデオスロット最高獲得枚数",
    "ビデオスロット1回最高獲得枚数",
};

// A layer filling the canvas, made disabled. The window's manager gets a pointer to it, enables it
// at opening and disables it after closing.
Image& Dimmer(GameObject& canvas, const char* name) {
    Image& dimmer = UiFactory::CreateImage(canvas, name, UiRectSpec::Fill(), kWindowLook.dimmer);
    dimmer.SetEnabled(false);
    return dimmer;
}

// Makes the strip along the bottom edge. The medal and revenue texts start empty and are handed to
// menu through its pointers.
void BuildBanner(GameObject& canvas, MenuBanner& menu) {
    const MenuLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    GameObject& banner =
        UiFactory::CreateImage(canvas, "Banner", UiRectSpec::Pinned({0.5f, 0.0f}, {0.0f, 0.0f}, L.bannerSize), L.bannerColor)
            .gameObject();
    menu.bannerRectTF = &banner;
    WindowLabel(banner, "MedalCaption", UiRectSpec::Pinned({0.0f, 0.5f}, L.medalCaptionPosition, L.medalCaptionSize), "MEDAL",
                26.0f, TextAnchor::MiddleLeft);
    Text& have = WindowLabel(banner, "HaveMedalText", UiRectSpec::Pinned({0.0f, 0.5f}, L.haveMedalPosition, L.haveMedalSize), "",
                             L.haveMedalFontSize, TextAnchor::MiddleLeft);
    have.color = W.gold;
    menu.haveMedalText = &have;
    menu.revenueText = &WindowLabel(banner, "RevenueText", UiRectSpec::Pinned({0.0f, 0.5f}, L.revenuePosition, L.revenueSize), "",
                                    L.revenueFontSize, TextAnchor::MiddleLeft);
    Button& open = WaitingButton(banner, "MenuButton", UiRectSpec::Pinned({1.0f, 0.5f}, L.menuButtonPosition, L.menuButtonSize),
                                 W.button, "MENU", 30.0f);
    // The listener holds a reference to menu, so the MenuBanner has to live as long as the button;
    // both hang under the resident root.
    open.onClick.AddListener([&menu] { menu.MenuButtonPush(); });
    menu.menuButton = &open;
    // Its light says when it can be pressed: no half-clear look besides.
    open.disabledTint = Color(1.0f);
    MenuButtonLight& light = open.gameObject().AddComponent<MenuButtonLight>();
    light.button = &open;
    // A plain pointer to a material that MaterialManager owns. The manager must therefore exist
    // before the menu is built, and the material must stay alive while the light reads it each
    // frame.
    light.frame = MaterialManager::I()->fieldFrameMaterial.get();
    light.fallback = L.menuButtonUnlit;
    // The face is painted in the button's proportions so that it is not stretched: 156 / 56 * 64
    // is about 178.3, cut to 178 pixels wide by 64 high.
    const float aspect = L.menuButtonSize.x / L.menuButtonSize.y;
    light.picture = ProceduralTexture::LitButton(static_cast<int>(static_cast<float>(L.menuPictureHeight) * aspect),
                                                 L.menuPictureHeight);
    // The sprite points at the bitmap inside the light component, so the picture must stay there
    // for as long as the button is shown. The cast relies on the button's target graphic being an
    // Image.
    static_cast<Image*>(open.targetGraphic)->sprite.texture = &light.picture;

    // Part of the banner: hidden with it on the title.
    Button& topUp = UiFactory::CreateButton(banner, "ResetMedalButton",
                                            UiRectSpec::Pinned({0.0f, 0.0f}, L.topUpPosition, L.topUpSize), L.topUpColor,
                                            L.topUpLabel, 28.0f);
    topUp.onClick.AddListener([&menu] { menu.ResetMedalButtonPush(); });
    // Starts hidden; menu gets the object, not the button, so that it can switch the whole thing
    // on and off.
    topUp.gameObject().SetActive(false);
    menu.resetButtonObj = &topUp.gameObject();
}

// Makes the pause menu from a table, so a new entry takes one row there, plus a field and a method
// in MenuBanner.
void BuildMenuWindow(GameObject& canvas, MenuBanner& menu) {
    const MenuLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    menu.filterImage = &Dimmer(canvas, "MenuFilter");
    GameObject& window = ClosedWindow(canvas, "MenuWindow", L.menuSize);
    menu.menuWindowRectTF = &window;
    WindowLabel(window, "Title", UiRectSpec::At({0.0f, L.menuTitleY}, {480.0f, 80.0f}), "MENU", 52.0f).color = W.gold;
    struct Entry {
        const char* name;
        const char* label;
        Color color;
        // Which MenuBanner pointer receives the finished button, and below it which method a press
        // calls.
        Button* MenuBanner::*field;
        void (MenuBanner::*push)();
    };
    // The order of the rows is the order on screen, from top to bottom.
    const std::array<Entry, 6> entries{{
        {"MyDataButton", "マイデータ", W.button, &MenuBanner::mydataButton, &MenuBanner::MyDataButtonPush},
        {"AchievementButton", "実績", W.button, &MenuBanner::achievementButton, &MenuBanner::AchievementButtonPush},
        {"OptionButton", "オプション", W.button, &MenuBanner::optionButton, &MenuBanner::OptionButtonPush},
        {"AutoEntryButton", "オートエントリー", W.button, &MenuBanner::autoEntryButton, &MenuBanner::AutoEntryButtonPush},
        {"TitleButton", "タイトルに戻る", L.closeColor, &MenuBanner::backTitleButton, &MenuBanner::TitleButtonPush},
        {"CloseButton", "閉じる", W.cancelColor, &MenuBanner::closeButton, &MenuBanner::CloseButtonPush},
    }};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const float y = L.menuFirstY - L.menuStep * static_cast<float>(i);
        Button& b = WaitingButton(window, e.name, UiRectSpec::At({0.0f, y}, L.menuEntrySize), e.color, e.label, L.entryFontSize);
        // The method pointer is copied into the listener, because entries is a local table that is
        // gone once this function returns; a reference to e would dangle.
        b.onClick.AddListener([&menu, push = e.push] { (menu.*push)(); });
        menu.*(e.field) = &b;
    }
}

// Makes the window and its rows without values; ShowMyDataWindow fills them in. The component sits
// on the window itself, and the result goes to menu.myData.
MyDataManager& BuildMyDataWindow(GameObject& canvas) {
    const MenuLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    Image& filter = Dimmer(canvas, "MyDataFilter");
    GameObject& window = ClosedWindow(canvas, "MyDataWindow", L.myDataSize);
    MyDataManager& myData = window.AddComponent<MyDataManager>();
    myData.filterImage = &filter;
    myData.windowRectTF = &window;
    WindowLabel(window, "Title", UiRectSpec::At({0.0f, L.windowTitleY}, {500.0f, 80.0f}), "マイデータ", 48.0f).color = W.gold;

    // Taken from the number of captions, so the content grows when a row is added to both lists:
    // 18 * 76 = 1368.
    const float height = L.rowHeight * static_cast<float>(kMyDataCaptions.size());
    ScrollRect& scroll = UiFactory::CreateScrollView(window, "Scroll View", UiRectSpec::At(L.scrollPosition, L.scrollSize), height);
    // Scrolling stays off until the opening tween of ShowMyDataWindow has ended.
    scroll.SetEnabled(false);
    myData.scrollRect = &scroll;
    myData.contentRectTF = scroll.content;
    // Called with a default record just for the paths; the values in it are not shown. The
    // captions are read with the same index, so kMyDataCaptions needs at least as many entries as
    // there are rows.
    const std::vector<MyDataManager::Row> rows = MyDataManager::Rows(MyData{});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // "Node (3)/ValueText" → "Node (3)"
        const std::string path = rows[i].path;
        // The row takes the part before the slash as its name and its value text is called
        // "ValueText", so the path that Rows gives finds it under the content.
        const std::string node = path.substr(0, path.find('/'));
        // The centre of the row, counted down from the top of the content. Half a row is added
        // back below to pin the top edge: row 1 has its centre at -114 and its top at -76. The
        // height is 6 less than the step, which leaves a gap between rows.
        const float y = -L.rowHeight * (static_cast<float>(i) + 0.5f);
        GameObject& row = UiFactory::CreateImage(scroll.content->gameObject(), node,
                                                 UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, y + L.rowHeight * 0.5f},
                                                                    {L.scrollSize.x - 16.0f, L.rowHeight - 6.0f}),
                                                 L.pageColor)
                             .gameObject();
        // Caption and value both fill the row with the same margin and do not share out its width;
        // one is aligned left and the other right, so long texts could meet in the middle.
        WindowLabel(row, "Caption", UiRectSpec::Fill(14.0f), kMyDataCaptions[i], L.rowFontSize, TextAnchor::MiddleLeft);
        Text& value = WindowLabel(row, "ValueText", UiRectSpec::Fill(14.0f), "", L.rowFontSize, TextAnchor::MiddleRight);
        value.color = W.gold;
        // A player's name is shown as typed: tags in it are not markup.
        if (node == "Node (Name)") value.richText = false;
    }
    Button& close =
        WaitingButton(window, "CloseButton", UiRectSpec::At({0.0f, L.closeY}, W.closeSize), W.cancelColor, "閉じる", 34.0f);
    close.onClick.AddListener([&myData] { myData.CloseButtonPush(); });
    myData.closeButton = &close;
    return myData;
}

// Makes the shared window for unlocks and jackpot resets, then the one for a changed edge angle or
// pusher rate. Their messages start empty because OptionManager sets them before each opening.
void BuildConfirmation(GameObject& canvas, OptionManager& option) {
    const MenuLayout& L = kLayout;
    option.unlockFilterImage = &Dimmer(canvas, "UnlockFilter");
    GameObject& unlock = ClosedWindow(canvas, "UnlockWindow", L.confirmSize);
    option.unlockWindowRectTF = &unlock;
    option.unlockMessageText = &WindowLabel(unlock, "MessageText", UiRectSpec::At({0.0f, 60.0f}, {540.0f, 180.0f}), "", 32.0f);
    const ConfirmButtons unlockButtons = BuildConfirmButtons(unlock, L.confirmSize, "OkButton", "OK");
    // ConfirmButtons holds references, so this is the address of the button itself and stays valid
    // after the local struct is gone.
    option.unlockOkButton = &unlockButtons.ok;
    option.unlockOkButton->onClick.AddListener([&option] { option.OK_ButtonPush(); });
    option.unlockCancelButton = &unlockButtons.cancel;
    option.unlockCancelButton->onClick.AddListener([&option] { option.CancelButtonPush(); });

    option.changeEdgeFilterImage = &Dimmer(canvas, "ChangeEdgeFilter");
    GameObject& edge = ClosedWindow(canvas, "ChangeEdgeWindow", L.edgeConfirmSize);
    option.changeEdgeWindowRectTF = &edge;
    option.changeEdgeText = &WindowLabel(edge, "MessageText", UiRectSpec::At({0.0f, 60.0f}, {620.0f, 380.0f}), "", 28.0f);
    const ConfirmButtons edgeButtons = BuildConfirmButtons(edge, L.edgeConfirmSize, "OkButton", "OK");
    option.edgeOkButton = &edgeButtons.ok;
    option.edgeOkButton->onClick.AddListener([&option] { option.ChangeEdgeOK_ButtonPush(); });
    option.edgeCancelButton = &edgeButtons.cancel;
    option.edgeCancelButton->onClick.AddListener([&option] { option.ChangeEdgeCancelButtonPush(); });
}

// Makes the page of item no. All pages lie at the same place in the window and ItemButtonPush
// leaves one of them active. The order inside matters: the controls come first and the cover of a
// locked item last.
void BuildItemPage(GameObject& window, OptionManager& option, int no, int medalDesigns) {
    const MenuLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    const ItemSpec& item = kItems[static_cast<std::size_t>(no)];
    GameObject& page = UiFactory::CreateImage(window, "Item (" + std::to_string(no) + ")",
                                              UiRectSpec::At(L.pagePosition, L.pageSize), L.pageColor)
                           .gameObject();
    option.itemAnchorObjs[static_cast<std::size_t>(no)] = &page;
    WindowLabel(page, "Title", UiRectSpec::At({0.0f, 220.0f}, {600.0f, 70.0f}), item.title, 40.0f).color = W.gold;
    // The medal design, the one item chosen by toggles. Its entry in option.sliders stays null,
    // which SetControls allows for.
    if (no == 2) {
        ToggleGroup& group = page.AddComponent<ToggleGroup>();
        const float step = L.toggleSize.x + 30.0f;
        for (int i = 0; i < medalDesigns; ++i) {
            // Centres the row whatever the number of designs: with a step of 120, three stand at
            // -120, 0 and 120, and four at -180, -60, 60 and 180.
            const float x = (static_cast<float>(i) - static_cast<float>(medalDesigns - 1) * 0.5f) * step;
            Toggle& toggle = UiFactory::CreateToggle(page, "Toggle (" + std::to_string(i) + ")",
                                                     UiRectSpec::At({x, 40.0f}, L.toggleSize), L.sliderTrack, L.sliderFill);
            toggle.SetGroup(&group);
            WindowLabel(toggle.gameObject(), "Number", UiRectSpec::At({0.0f, -70.0f}, {90.0f, 40.0f}), std::to_string(i + 1),
                        28.0f);
            // The place in this list is the design number that gets stored, so the toggles must be
            // added in the order of the textures. The number shown to the player is one higher.
            option.toggles.push_back(&toggle);
        }
    } else {
        Slider& slider = UiFactory::CreateSlider(page, "Slider", UiRectSpec::At({0.0f, 60.0f}, L.sliderSize), L.sliderTrack,
                                                 L.sliderFill, L.sliderHandle);
        // Just the range is set here; the position comes from SetControls once the options are
        // loaded.
        slider.minValue = item.minValue;
        slider.maxValue = item.maxValue;
        slider.wholeNumbers = item.wholeNumbers;
        option.sliders[static_cast<std::size_t>(no)] = &slider;
    }
    // Asks with default options, since all that matters is whether the item has a label. Items
    // without one keep a null entry, which SetControls and SliderValueChange check for.
    if (!OptionManager::ValueLabel(no, OptionData{}).empty()) {
        option.valueTexts[static_cast<std::size_t>(no)] =
            &WindowLabel(page, "ValueText", UiRectSpec::At({0.0f, -30.0f}, {400.0f, 60.0f}), "", 40.0f);
    }
    // The edge angle page. Position 4 shows a factor of 1 until SetControls puts in the one for
    // the stored angle.
    if (no == 7) {
        option.slotProbabilityText = &WindowLabel(page, "SlotProbabilityText", UiRectSpec::At({0.0f, -100.0f}, {560.0f, 50.0f}),
                                                  OptionManager::SlotProbabilityLabel(4.0f), 30.0f);
    }
    for (std::size_t type = 0; type < kResetItems.size(); ++type) {
        // The listener passes the place in kResetItems, not the item number: the super jackpot is
        // item 5 but type 2. The premium start, item 6, is not in the table and gets no button.
        if (kResetItems[type] != no) continue;
        Button& reset = UiFactory::CreateButton(page, "ResetJPButton", UiRectSpec::At({0.0f, -170.0f}, L.resetButtonSize),
                                                L.closeColor, "今すぐ初期化", 32.0f);
        reset.onClick.AddListener([&option, type] { option.ChangeJP_ValueButtonPush(static_cast<int>(type)); });
    }
    for (std::size_t lock = 0; lock < kLockedItems.size(); ++lock) {
        if (kLockedItems[lock] != no) continue;
        // Made after the page's controls and as large as the page, so it covers them until the
        // item is bought.
        GameObject& cover = UiFactory::CreateImage(page, "LockObject", UiRectSpec::Fill(), L.lockColor).gameObject();
        WindowLabel(cover, "Message", UiRectSpec::At({0.0f, 80.0f}, {560.0f, 70.0f}), "ロック中", 44.0f);
        Button& unlock = UiFactory::CreateButton(cover, "UnlockButton", UiRectSpec::At({0.0f, -60.0f}, L.unlockButtonSize),
                                                 L.topUpColor, "3000枚で解除", 34.0f);
        // Passes the place in kLockedItems, which is also the index of unlockFlag and lockObjects;
        // the three have to keep one order, or a purchase would open another item.
        unlock.onClick.AddListener([&option, lock] { option.UnlockButtonPush(static_cast<int>(lock)); });
        option.lockObjects[lock] = &cover;
    }
    // Page 0 is shown first, matching the initial item of OptionManager, so the control polled
    // before any item button is pressed is the visible one.
    page.SetActive(no == 0);
}

// Makes the grid of item buttons, a page for each item, the close button and last the
// confirmations, which thus follow the option window on the canvas.
void BuildOptionWindow(GameObject& canvas, OptionManager& option) {
    const MenuLayout& L = kLayout;
    const WindowLook& W = kWindowLook;
    option.filterImage = &Dimmer(canvas, "OptionFilter");
    GameObject& window = ClosedWindow(canvas, "OptionWindow", L.optionSize);
    option.windowRectTF = &window;
    WindowLabel(window, "Title", UiRectSpec::At({0.0f, 505.0f}, {500.0f, 80.0f}), "オプション", 48.0f).color = W.gold;
    constexpr int kColumns = 5;
    for (int no = 0; no < OptionManager::ITEM_COUNT; ++no) {
        const int column = no % kColumns;
        const int row = no / kColumns;
        // Columns are spaced 136 apart around the centre, from -272 to 272. Item 7 falls in column
        // 2 of row 1, at x = 0 and y = 400 - 72 = 328.
        const float x = (static_cast<float>(column) - (kColumns - 1) * 0.5f) * (L.itemButtonSize.x + L.itemButtonGap);
        const float y = L.itemGridTop - static_cast<float>(row) * (L.itemButtonSize.y + L.itemButtonGap);
        Button& b =
            WaitingButton(window, ("ItemButton (" + std::to_string(no) + ")").c_str(), UiRectSpec::At({x, y}, L.itemButtonSize),
                          W.button, kItems[static_cast<std::size_t>(no)].button, L.itemFontSize);
        b.onClick.AddListener([&option, no] { option.ItemButtonPush(no); });
        // Collected so that SetWindowButtonsInteractable can switch them all off while a window
        // moves or a confirmation is open.
        option.itemButtons.push_back(&b);
    }
    // One toggle is made per medal texture, so MaterialManager must have its textures before the
    // menu is built; ones added later would get no toggle.
    const int designs = static_cast<int>(MaterialManager::I()->medalTextures.size());
    for (int no = 0; no < OptionManager::ITEM_COUNT; ++no) BuildItemPage(window, option, no, designs);
    // Placed from the lower edge of the window: -560 + 60 = -500.
    Button& close = WaitingButton(window, "CloseButton", UiRectSpec::At({0.0f, -L.optionSize.y * 0.5f + 60.0f}, W.closeSize),
                                  W.cancelColor, "閉じる", 34.0f);
    close.onClick.AddListener([&option] { option.CloseButtonPush(); });
    option.closeButton = &close;
    BuildConfirmation(canvas, option);
}

}  // namespace

// Builds everything under residentRoot, so the menu lives and goes with that object.
// MaterialManager has to exist by now, as the banner and the option window both read from it.
void BuildResidentMenu(GameObject& residentRoot) {
    Scene& scene = residentRoot.scene();
    Canvas& canvas = UiFactory::CreateCanvas(scene, "MenuCanvas", kLayout.canvasOrder);
    canvas.gameObject().transform().SetParent(&residentRoot.transform(), false);
    GameObject& root = canvas.gameObject();

    // The two managers get objects of their own beside the canvas, so deactivating a window does
    // not deactivate the manager that has to open it again.
    MenuBanner& menu = scene.CreateObject("MenuBanner", &residentRoot.transform()).AddComponent<MenuBanner>();
    OptionManager& option = scene.CreateObject("OptionManager", &residentRoot.transform()).AddComponent<OptionManager>();
    BuildBanner(root, menu);
    BuildMenuWindow(root, menu);
    // MyDataManager is made together with its window, so its pointer comes from the builder, while
    // the OptionManager already exists and is filled in by BuildOptionWindow below.
    menu.myData = &BuildMyDataWindow(root);
    menu.option = &option;
    BuildOptionWindow(root, option);
}

}  // namespace medal
