/*
 * Takes an unlock from the saved flag to the screen: granting sets the flag, marks the row and
 * queues the value, and the per-frame update plays the queue one pop-up at a time. The list window
 * is separate and shares only the rows with this path. The rows and UI pointers must be filled in
 * before any of it runs.
 */
#include "frontend/AchievementManager.h"

#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementObject.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
// The pop-up is 600 wide and the glow 120, so at 400 from the centre the glow's near edge is at
// 340, outside the pop-up's edge at 300. The jump back between sweeps is therefore hidden by the
// mask.
constexpr float kGlowFromX = -400.0f;
constexpr float kGlowToX = 400.0f;
constexpr int kGlowSweeps = 2;

// RowName(7) is "Node (7)". BuildRow spells the same name, and the lookup by path depends on the
// two agreeing.
std::string RowName(int i) { return "Node (" + std::to_string(i) + ")"; }
}  // namespace

void AchievementManager::Start() { StartRoutine(MarkEarnedRows()); }

// Waits for the load because the flags hold only defaults before it. Rows are marked directly, not
// through GetAchievement, so old unlocks are neither announced nor counted again.
Routine<> AchievementManager::MarkEarnedRows() {
    co_await WaitUntil([] { return SaveLoad::I()->mydata.loadFlag; });
    const MyData& data = SaveLoad::I()->mydata;
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        if (data.achievements[static_cast<std::size_t>(i)]) achievementObjects[static_cast<std::size_t>(i)]->SetText();
    }
}

bool AchievementManager::Has(Achievement a) const {
    return SaveLoad::I()->mydata.achievements[static_cast<std::size_t>(a)];
}

void AchievementManager::GetAchievement(Achievement a) {
    // The flag doubles as the guard against repeats: once it is set, further calls neither queue
    // nor count.
    if (Has(a)) return;
    SaveLoad::I()->mydata.achievements[static_cast<std::size_t>(a)] = true;
    achievementObjects[static_cast<std::size_t>(a)]->SetText();
    getAchievementList.push_back(a);
    ++grantedCount_;
}

// At most one pop-up starts per call, and none while another runs; unlocks made meanwhile wait in
// the queue in order.
void AchievementManager::Update() {
    if (getAchievementList.empty() || IsRoutineRunning(enumerator)) return;
    const Achievement next = getAchievementList.front();
    getAchievementList.pop_front();
    enumerator = StartRoutine(GetAnimation(next));
}

// Every wait and tween here runs on real time: the pop-up is not held by the game speed or by
// the menu's pause.
Routine<> AchievementManager::GetAnimation(Achievement a) {
    TweenManager& tweens = TweenManager::I();
    getAchievementText->SetText(achievementObjects[static_cast<std::size_t>(a)]->name);
    getWindowRectTF->gameObject().SetActive(true);
    getWindowRectTF->localScale = Vec3(0.0f);
    Tween open = tweens.Scale(*getWindowRectTF, 1.0f, WINDOW_SECONDS).SetEase(Ease::Linear).SetUpdate(true);
    // Waits for the tween itself, so the glow starts only on a fully opened window.
    co_await WaitWhile([open] { return open.IsPlaying(); });

    Transform& glow = glowImage->transform();
    glow.localPosition = Vec3(kGlowFromX, 0.0f, 0.0f);
    tweens.LocalMoveAxis(glow, Axis::X, kGlowToX, GLOW_SECONDS)
        .SetEase(Ease::Linear)
        .SetLoops(kGlowSweeps, LoopType::Restart)
        .SetUpdate(true);
    // Counted from the start of the glow: two sweeps of 1 s fill the first 2 s, and the title
    // stands still for the other 4.
    co_await WaitRealtime(POPUP_SHOWN_SECONDS);

    tweens.Scale(*getWindowRectTF, 0.0f, WINDOW_SECONDS).SetEase(Ease::Linear).SetUpdate(true);
    // This wait includes the 0.1 s closing tween, which leaves about 0.9 s of empty screen before
    // the next pop-up.
    co_await WaitRealtime(POPUP_GONE_SECONDS);
    getWindowRectTF->gameObject().SetActive(false);
    enumerator = {};
}

void AchievementManager::ShowMyDataWindow() {
    filterImage->gameObject().SetActive(true);
    achievementWindowRectTF->gameObject().SetActive(true);
    achievementWindowRectTF->localScale = Vec3(0.0f);
    // Scrolling and closing stay off until the tween completes, so a closing tween cannot be
    // started from the button against the opening one.
    scrollRect->SetEnabled(false);
    closeButton->interactable = false;
    TweenManager::I()
        .Scale(*achievementWindowRectTF, 1.0f, WINDOW_SECONDS)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this] {
            scrollRect->SetEnabled(true);
            closeButton->interactable = true;
        });
}

// The controls go off first, so a second press cannot start another close. They stay off until the
// next opening completes.
void AchievementManager::CloseButtonPush() {
    scrollRect->SetEnabled(false);
    closeButton->interactable = false;
    TweenManager::I()
        .Scale(*achievementWindowRectTF, 0.0f, WINDOW_SECONDS)
        .SetEase(Ease::Linear)
        .SetUpdate(true)
        .OnComplete([this] {
            achievementWindowRectTF->gameObject().SetActive(false);
            filterImage->gameObject().SetActive(false);
        });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

// Stays true through the closing tween, since the window is deactivated only when that ends. The
// menu's back key relies on this to leave the menu open.
bool AchievementManager::windowOpen() const { return achievementWindowRectTF->gameObject().activeSelf(); }

// Needs contentTF set and all the rows already in achievementObjects. For row 3 it looks up "Node
// (3)/LabelImage" and its two text siblings.
void AchievementManager::GetObjectComponent() {
    GameObject& content = contentTF->gameObject();
    for (int i = 0; i < ACHIEVEMENT_COUNT; ++i) {
        AchievementObject& row = *achievementObjects[static_cast<std::size_t>(i)];
        const std::string node = RowName(i);
        row.labelImage = content.Find(node + "/LabelImage")->GetComponent<Image>();
        row.nameText = content.Find(node + "/TitleText")->GetComponent<Text>();
        row.guideText = content.Find(node + "/GuideText")->GetComponent<Text>();
    }
}

}  // namespace medal
