/*
 * Builds the object trees of the upload window and the ranking board in code and wires their
 * buttons and clips to the components. Each builder puts its component on a root object that stays
 * active and the visible parts on a "MainWindow" child that starts at scale 0. The builders fill
 * in the pointers the components use without checking, so each one has to be set before a window
 * is shown. Positions and sizes come from the two layout structs.
 */
#include "online/RankingWindows.h"

#include <string>

#include "online/RankingBoard.h"
#include "online/RankingUploader.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

// Layout of both windows, in design units of the 720 x 1280 canvas.
struct UploaderLayout {
    Vec2 panelSize{600.0f, 420.0f};
    Color blockerColor{0.0f, 0.0f, 0.0f, 0.45f};  // over the game, which takes no touches meanwhile
    Color panelColor{0.08f, 0.1f, 0.2f, 1.0f};
    Vec2 messagePosition{0.0f, 50.0f};
    Vec2 messageSize{540.0f, 260.0f};
    float messageFontSize = 34.0f;
    Vec2 buttonSize{230.0f, 84.0f};
    float buttonY = -140.0f;
    // The buttons are 230 wide, so each spans 20 to 250 on its side: a gap of 40 between them,
    // inside the panel's half width of 300.
    float buttonX = 135.0f;  // either side of the centre
    float buttonFontSize = 32.0f;
    Color retryColor{0.2f, 0.55f, 0.3f, 1.0f};
    Color cancelColor{0.55f, 0.2f, 0.2f, 1.0f};
    const char* retryLabel = "リトライ";
    const char* cancelLabel = "キャンセル";
};
constexpr UploaderLayout kUploader;

struct BoardLayout {
    // From top to bottom in the panel, which reaches from 560 to -560: the title spans 545 to 475,
    // the list 430 to -450 and the buttons -458 to -542. A change to one height has to respect its
    // neighbours.
    Color filterColor{0.0f, 0.0f, 0.0f, 0.65f};
    Vec2 panelSize{680.0f, 1120.0f};
    Color panelColor{0.06f, 0.07f, 0.16f, 1.0f};
    Vec2 titlePosition{0.0f, 510.0f};
    Vec2 titleSize{640.0f, 70.0f};
    float titleFontSize = 44.0f;
    const char* title = "RANKING";
    Vec2 viewPosition{0.0f, -10.0f};
    Vec2 viewSize{640.0f, 880.0f};
    // Height and gap make a pitch of 110, so the 880 high view shows eight rows at a time.
    float rowHeight = 104.0f;
    float rowGap = 6.0f;
    float rowInset = 6.0f;
    // Each text of a row: its rectangle within the row (from the row's centre) and its size.
    struct Cell {
        Vec2 position;
        Vec2 size;
        float fontSize;
        TextAnchor alignment;
    };
    // A row is 628 wide, so its edges lie at -314 and 314. Name and date both begin at -205, and
    // odds and win both end at 310, which lines the two text lines up.
    Cell rank{{-262.0f, 0.0f}, {96.0f, 80.0f}, 40.0f, TextAnchor::MiddleCenter};
    Cell name{{-40.0f, 22.0f}, {330.0f, 44.0f}, 30.0f, TextAnchor::MiddleLeft};
    Cell date{{-130.0f, -24.0f}, {150.0f, 36.0f}, 24.0f, TextAnchor::MiddleLeft};
    Cell bet{{40.0f, -24.0f}, {180.0f, 36.0f}, 26.0f, TextAnchor::MiddleLeft};
    Cell odds{{230.0f, 22.0f}, {160.0f, 44.0f}, 34.0f, TextAnchor::MiddleRight};
    Cell win{{210.0f, -24.0f}, {200.0f, 36.0f}, 26.0f, TextAnchor::MiddleRight};
    Vec2 messagePosition{0.0f, 60.0f};
    Vec2 messageSize{600.0f, 300.0f};
    float messageFontSize = 32.0f;
    Vec2 buttonSize{190.0f, 84.0f};
    float buttonY = -500.0f;
    // Buttons 190 wide at a spacing of 215 leave 25 between neighbours.
    float monthX = -215.0f, retryX = 0.0f, closeX = 215.0f;
    float buttonFontSize = 32.0f;
    Color monthColor{0.25f, 0.35f, 0.6f, 1.0f};
    Color retryColor{0.2f, 0.55f, 0.3f, 1.0f};
    Color closeColor{0.55f, 0.2f, 0.2f, 1.0f};
    const char* retryLabel = "リトライ";
    const char* closeLabel = "閉じる";
};
constexpr BoardLayout kBoard;

// The window root: its component on an object that stays active, its visuals on "MainWindow",
// closed (scale 0) until its "SHOW" clip plays.
WindowAnimation& BuildMainWindow(GameObject& root) {
    GameObject& main = UiFactory::CreateRect(root, "MainWindow", UiRectSpec::Fill()).gameObject();
    // Hides the window without deactivating it.
    main.transform().localScale = Vec3{0.0f};
    return main.AddComponent<WindowAnimation>();
}

Text& CellText(GameObject& row, const char* name, const BoardLayout::Cell& cell) {
    Text& text = UiFactory::CreateText(row, name, UiRectSpec::At(cell.position, cell.size), "", cell.fontSize,
                                       nullptr, cell.alignment);
    // A long name stays on one line and is cut by the row's mask instead of running into the line
    // below.
    text.wrap = false;
    return text;
}

}  // namespace

RankingUploader& BuildRankingUploader(GameObject& canvas, RankingType type) {
    GameObject& root = UiFactory::CreateRect(canvas, "RankingUploader", UiRectSpec::Fill()).gameObject();
    RankingUploader& uploader = root.AddComponent<RankingUploader>();
    uploader.rankingType = type;
    uploader.mainWindow = &BuildMainWindow(root);
    GameObject& main = uploader.mainWindow->gameObject();
    // A child of the window, so it appears and disappears with the clips and needs no switching of
    // its own.
    UiFactory::CreateImage(main, "Blocker", UiRectSpec::Fill(), kUploader.blockerColor);
    Image& panel = UiFactory::CreateImage(main, "Panel", UiRectSpec::At({0.0f, 0.0f}, kUploader.panelSize),
                                          kUploader.panelColor);
    // Both messages share one rectangle; StartUploadData and UploadFailed enable one and disable
    // the other.
    const UiRectSpec message = UiRectSpec::At(kUploader.messagePosition, kUploader.messageSize);
    uploader.messageText = &UiFactory::CreateText(panel.gameObject(), "MessageText", message, "", kUploader.messageFontSize);
    uploader.errorMessageText =
        &UiFactory::CreateText(panel.gameObject(), "ErrorMessageText", message, "", kUploader.messageFontSize);
    uploader.retryButton = &UiFactory::CreateButton(
        panel.gameObject(), "RetryButton", UiRectSpec::At({-kUploader.buttonX, kUploader.buttonY}, kUploader.buttonSize),
        kUploader.retryColor, kUploader.retryLabel, kUploader.buttonFontSize);
    uploader.cancelButton = &UiFactory::CreateButton(
        panel.gameObject(), "CancelButton", UiRectSpec::At({kUploader.buttonX, kUploader.buttonY}, kUploader.buttonSize),
        kUploader.cancelColor, kUploader.cancelLabel, kUploader.buttonFontSize);
    // The listeners hold a reference to the component, so it must live at least as long as its
    // buttons, which sit below it in the same tree.
    uploader.retryButton->onClick.AddListener([&uploader] { uploader.RetryButtonPush(); });
    uploader.cancelButton->onClick.AddListener([&uploader] { uploader.CancelButtonPush(); });
    for (Button* button : {uploader.retryButton, uploader.cancelButton}) {
        // The same state ShowButtons(false) leaves; UploadFailed is what brings the buttons up.
        button->interactable = false;
        button->gameObject().SetActive(false);
    }
    return uploader;
}

RankingBoard& BuildRankingBoard(GameObject& canvas, RankingType type) {
    GameObject& root = UiFactory::CreateRect(canvas, "RankingBoard", UiRectSpec::Fill()).gameObject();
    RankingBoard& board = root.AddComponent<RankingBoard>();
    board.type = type;
    // Sits on the root beside the window, not inside it, so the scaling of the clips does not
    // touch it. The board therefore switches it itself: on when opening, off once the closing clip
    // has ended.
    board.filterImage = &UiFactory::CreateImage(root, "FilterImage", UiRectSpec::Fill(), kBoard.filterColor);
    board.filterImage->SetEnabled(false);
    board.mainWindow = &BuildMainWindow(root);
    // These two callbacks carry the board from its clips to the next step: without the first no
    // download would start, without the second the filter would stay on. Find's result is used
    // directly, so both clips must already exist.
    board.mainWindow->Find(WindowAnimation::kShow)->onEnd = [&board] { board.ShowWindowCompleted(); };
    board.mainWindow->Find(WindowAnimation::kClose)->onEnd = [&board] { board.CloseWindowCompleted(); };
    GameObject& main = board.mainWindow->gameObject();
    GameObject& panel =
        UiFactory::CreateImage(main, "Panel", UiRectSpec::At({0.0f, 0.0f}, kBoard.panelSize), kBoard.panelColor)
            .gameObject();
    UiFactory::CreateText(panel, "Title", UiRectSpec::At(kBoard.titlePosition, kBoard.titleSize), kBoard.title,
                          kBoard.titleFontSize);

    const float pitch = kBoard.rowHeight + kBoard.rowGap;
    // The content is 50 rows of 110, 5500 units high.
    board.scrollRect = &UiFactory::CreateScrollView(panel, "ScrollView", UiRectSpec::At(kBoard.viewPosition, kBoard.viewSize),
                                                    pitch * RankingBoard::kRows);
    board.scrollRect->SetEnabled(false);
    GameObject& content = board.scrollRect->content->gameObject();
    board.contentRectTF = &content;
    // One alpha on the content hides or shows all rows together while data is loading.
    board.maskGroup = &content.AddComponent<CanvasGroup>();
    board.maskGroup->alpha = 0.0f;
    for (int i = 0; i < RankingBoard::kRows; ++i) {
        // Rows hang from the top centre of the content, each 110 lower than the one before: row 2
        // sits at -220.
        const UiRectSpec rect = UiRectSpec::Pinned({0.5f, 1.0f}, {0.0f, -pitch * static_cast<float>(i)},
                                                   {kBoard.viewSize.x - 2.0f * kBoard.rowInset, kBoard.rowHeight});
        Image& back = UiFactory::CreateImage(content, "Node (" + std::to_string(i) + ")", rect, Color{0.2f, 0.2f, 0.2f, 1.0f});
        back.raycastTarget = false;
        // Names and dates come from other players: plain text that never leaves its row.
        back.gameObject().AddComponent<RectMask>();
        GameObject& row = back.gameObject();
        // Filled by position, so the order has to match the members of Row: back, name, odds, win,
        // date, bet, rank. All six texts have the same type, so a swap would compile and show
        // values in the wrong cells.
        RankingBoard::Row cells{&back,
                                &CellText(row, "NameText", kBoard.name),
                                &CellText(row, "OddsText", kBoard.odds),
                                &CellText(row, "WinText", kBoard.win),
                                &CellText(row, "DateText", kBoard.date),
                                &CellText(row, "BetText", kBoard.bet),
                                &CellText(row, "RankText", kBoard.rank)};
        // Tags typed into a name are shown as plain characters. Win, bet and rank keep rich text
        // because the board writes size tags into them.
        cells.name->richText = false;
        cells.date->richText = false;
        board.rows.push_back(cells);
    }
    // Comes after the loop because it walks board.rows.
    board.RankTextUpdate();

    board.messageText = &UiFactory::CreateText(panel, "MessageText", UiRectSpec::At(kBoard.messagePosition, kBoard.messageSize),
                                               "", kBoard.messageFontSize);
    // Captures by reference, which is enough because it is called only within this function.
    auto button = [&](const char* name, float x, const Color& color, const char* label) -> Button& {
        return UiFactory::CreateButton(panel, name, UiRectSpec::At({x, kBoard.buttonY}, kBoard.buttonSize), color, label,
                                       kBoard.buttonFontSize);
    };
    board.monthButton = &button("MonthButton", kBoard.monthX, kBoard.monthColor, "今月");
    // Relies on the button's label object being called "Text"; SetMonthLabel writes through this
    // pointer.
    board.monthButtonText = board.monthButton->gameObject().Find("Text")->GetComponent<Text>();
    board.retryButton = &button("RetryButton", kBoard.retryX, kBoard.retryColor, kBoard.retryLabel);
    board.closeButton = &button("CloseButton", kBoard.closeX, kBoard.closeColor, kBoard.closeLabel);
    board.monthButton->onClick.AddListener([&board] { board.MonthButtonPush(); });
    board.retryButton->onClick.AddListener([&board] { board.RetryButtonPush(); });
    board.closeButton->onClick.AddListener([&board] { board.CloseButtonPush(); });
    // Month and close stay off until a download has ended, in success or failure. Retry is handled
    // differently: the board shows or hides its object and leaves interactable alone.
    board.monthButton->interactable = false;
    board.closeButton->interactable = false;
    board.retryButton->gameObject().SetActive(false);
    return board;
}

}  // namespace medal
