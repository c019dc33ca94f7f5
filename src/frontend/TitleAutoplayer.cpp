/*
 * Drives the front end by a queue of steps, each a function that returns true once it is done. The
 * constructor queues the walk, and Frame tries the current step once per call until it succeeds,
 * then pauses briefly before the next. A running step can queue follow-ups through Then, which
 * lets the walk branch on what the screen shows at that moment. Frame also takes a snapshot of
 * options and achievements once the save is loaded, and Report measures the outcome against it.
 */
#include "frontend/TitleAutoplayer.h"

#include "ads/AdManager.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/records/RecordJson.h"
#include "frontend/OptionManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTestDriver.h"

namespace medal {

namespace {

// After a step succeeds, three calls of Frame only count down, and the fourth tries the next step.
constexpr int kSettleFrames = 3;  // a window tween or a click settles before the next press

// Where the walk sets each slider, as a fraction of its length; the edge angle and the rate come
// back to where they were before the window closes for good.
constexpr std::array<float, OptionManager::ITEM_COUNT> kSliderTargets{
    0.7f, 0.6f, 0.0f, 0.3f, 0.2f, 0.4f, 0.1f, 0.75f, 0.5f, 0.8f, 0.3f, 0.6f, 0.5f, 1.0f, 0.35f};

// Item(7) gives "OptionWindow/Item (7)", the item's page; the button that selects that page is
// "ItemButton (7)".
std::string Item(int no) { return "OptionWindow/Item (" + std::to_string(no) + ")"; }

// How many of the stored options differ between two records.
int ChangedFields(const OptionData& a, const OptionData& b) {
    int changed = 0;
    OptionData::Fields([&](const char*, auto member) { changed += !(a.*member == b.*member); });
    return changed;
}

}  // namespace

// Nothing is pressed here, the steps are only queued. The waits between taps matter because
// controls stay off while windows open and close, and a tap must find its target live.
TitleAutoplayer::TitleAutoplayer() {
    AddWindow("DaylyEventWindow/CloseButton", "daily");
    AddTap("DaylyEventWindow/CloseButton");
    AddWait([] { return Interactable("DaylyButton"); });
    AddCapture("title");
    AddTap("DaylyButton");
    // The empty shot name counts this second opening without capturing the same window again.
    AddWindow("DaylyEventWindow/CloseButton", "");
    AddTap("DaylyEventWindow/CloseButton");
    AddWait([] { return Interactable("ResetButton"); });
    AddTap("ResetButton");
    AddWindow("ResetMedalWindow/InitButton", "reset");
    AddTap("ResetMedalWindow/InitButton");
    AddWait([] { return Interactable("PusherButton"); });
    AddTap("PusherButton");
    AddSceneWait(SceneType::Pusher);

    AddTap("Banner/MenuButton");
    AddWindow("MenuWindow/MyDataButton", "menu");
    AddTap("MenuWindow/MyDataButton");
    AddWindow("MyDataWindow/CloseButton", "mydata");
    AddTap("MyDataWindow/CloseButton");
    AddWait([] { return !Active("MyDataWindow"); });
    AddTap("MenuWindow/AchievementButton");
    AddWindow("AchievementWindow/CloseButton", "achievements");
    AddTap("AchievementWindow/CloseButton");
    AddWait([] { return !Active("AchievementWindow"); });
    AddTap("MenuWindow/OptionButton");
    AddWindow("OptionWindow/CloseButton", "options");
    AddOptionWalk();
    AddWait([] { return Interactable("MenuWindow/TitleButton"); });
    AddTap("MenuWindow/TitleButton");
    AddSceneWait(SceneType::Title);
    AddWait([] { return Interactable("PusherButton"); });
    AddCapture("title-again");
}

// The count rises once per window, since the step returns false until the button is live and is
// left behind after that. The capture is a separate step, so it comes after the settling frames.
void TitleAutoplayer::AddWindow(const std::string& readyButton, const std::string& shot) {
    Add([this, readyButton] {
        if (!Interactable(readyButton)) return false;
        ++windowsOpened_;
        return true;
    });
    if (!shot.empty()) AddCapture(shot);
}

void TitleAutoplayer::AddCapture(const std::string& shot) {
    Add([this, shot] {
        // Without a capture function the step still succeeds, so the walk runs the same way with
        // or without pictures.
        if (capture) capture(shot);
        return true;
    });
}

void TitleAutoplayer::AddSceneWait(SceneType scene) {
    AddWait([scene] {
        // The scene becoming active is not enough: the fade must be over too before the walk goes
        // on.
        const FadeManager* fade = FadeManager::I();
        return fade->activeScene == scene && !fade->fadeFlag;
    });
}

void TitleAutoplayer::AddOptionWalk() {
    for (int no = 0; no < OptionManager::ITEM_COUNT; ++no) {
        const std::string page = Item(no);
        AddTap("OptionWindow/ItemButton (" + std::to_string(no) + ")");
        // A locked item cannot be moved until bought: the walk asks, and with too few medals for
        // it, cancels.
        Add([this, page, no] {
            // The lock is checked when the step runs, not when the walk is queued, because it
            // depends on the state of the game at that time.
            if (Active(page + "/LockObject")) {
                Then([this, page] { return finger_.On(page + "/LockObject/UnlockButton"); });
                Then([this] {
                    if (!Interactable("UnlockWindow/CancelButton")) return false;
                    ++windowsOpened_;
                    if (capture && !unlockCaptured_) capture("unlock");
                    unlockCaptured_ = true;
                    return true;
                });
                Then([this] { return finger_.On("UnlockWindow/CancelButton"); });
                Then([] { return !Active("UnlockWindow"); });
                return true;
            }
            // Item 2 is a toggle rather than a slider, so its entry in the slider targets only
            // holds the place.
            if (no == 2) {
                Then([this, page] { return finger_.On(page + "/Toggle (1)"); });
                return true;
            }
            Then([this, page, no] { return TapSlider(page + "/Slider", kSliderTargets[static_cast<std::size_t>(no)]); });
            return true;
        });
        // Items 3 to 5 also have a jackpot reset, which asks through the same window as unlocking.
        // Each one is cancelled, and only the first is captured.
        if (no >= 3 && no <= 5) {
            AddTap(page + "/ResetJPButton");
            AddWindow("UnlockWindow/CancelButton", no == 3 ? "jp-reset" : "");
            AddTap("UnlockWindow/CancelButton");
            AddWait([] { return !Active("UnlockWindow"); });
        }
    }
    // The edge angle and the rate have moved: closing asks first.
    AddTap("OptionWindow/CloseButton");
    AddWindow("ChangeEdgeWindow/CancelButton", "edge-confirm");
    AddTap("ChangeEdgeWindow/CancelButton");
    AddWait([] { return Interactable("OptionWindow/CloseButton"); });
    // Back to the values they had, so that the table is kept.
    Add([this] {
        // The snapshot must be read inside the step: while the walk is being queued it has not
        // been taken yet.
        const OptionData o = optionsAtStart_;
        Then([this] { return finger_.On("OptionWindow/ItemButton (7)"); });
        // Turns the angle back into a slider fraction over eight steps of 5: an angle of 20 gives
        // 4 / 8 = 0.5.
        Then([this, o] { return TapSlider(Item(7) + "/Slider", static_cast<float>(o.edgeAngle / 5) / 8.0f); });
        Then([this] { return finger_.On("OptionWindow/ItemButton (14)"); });
        // Rates 1 to 10 map to 0 to 1 along the track: a rate of 4 gives 3 / 9, a third of the
        // way.
        Then([this, o] { return TapSlider(Item(14) + "/Slider", static_cast<float>(o.pusherGameRate - 1) / 9.0f); });
        return true;
    });
    AddTap("OptionWindow/CloseButton");
    AddWait([] { return !Active("OptionWindow"); });
}

// A missing object counts as inactive, so a wait for a window to go away also passes when the path
// finds nothing.
bool TitleAutoplayer::Active(const std::string& path) {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

bool TitleAutoplayer::Interactable(const std::string& path) {
    const GameObject* object = UiTestDriver::Find(path);
    const Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && object->activeInHierarchy() && control->IsInteractable();
}

bool TitleAutoplayer::TapSlider(const std::string& path, float fraction) {
    const GameObject* object = UiTestDriver::Find(path);
    if (!object || !object->activeInHierarchy()) return false;
    const UiRect track = RectTransform::Placement(*object).canvasRect();
    // The point lies on the track's middle line: a track from x = 100 to 500 with fraction 0.3 is
    // pressed at x = 220.
    const Vec2 point{track.min.x + (track.max.x - track.min.x) * fraction, track.center().y};
    return finger_.At(point);
}

void TitleAutoplayer::Frame() {
    const SaveLoad& save = *SaveLoad::I();
    // Taken once, before any step runs, so the walk's own changes cannot leak into the starting
    // values.
    if (!optionsTaken_ && save.allLoadFlag) {
        optionsAtStart_ = save.optionData;
        achievementsAtStart_ = save.mydata.achievements;
        optionsTaken_ = true;
    }
    const SceneType scene = FadeManager::I()->activeScene;
    if (scene != lastScene_) {
        // The first scene seen is only the starting point and does not count as a change.
        if (lastScene_ != SceneType::Null) ++sceneChanges_;
        lastScene_ = scene;
    }
    if (idleFrames_ > 0) {
        --idleFrames_;
        return;
    }
    if (!optionsTaken_ || next_ >= steps_.size()) return;
    // Follow-ups collect in a list of their own because inserting into the queue now could move
    // the very function that is running. A step should call Then only on a run that returns true,
    // otherwise its requests pile up with every retry.
    if (steps_[next_]()) {
        ++next_;
        // Steps the finished one asked for run before the rest of the walk.
        steps_.insert(steps_.begin() + static_cast<long>(next_), then_.begin(), then_.end());
        then_.clear();
        idleFrames_ = kSettleFrames;
    }
}

void TitleAutoplayer::Report(nlohmann::json& report) {
    SaveLoad& save = *SaveLoad::I();
    OptionData stored;
    std::string text;
    // Reads the options back from the store, so the report compares what was really written with
    // what is in memory. Parsing is tried only if loading succeeded.
    const bool readable = save.store().Load(SaveLoad::OPTION_DATA, text).ok() && ReadRecord(stored, text).ok();
    int granted = 0;
    for (std::size_t i = 0; i < achievementsAtStart_.size(); ++i) {
        // Counts achievements held now but not at the start, leaving out those already owned.
        granted += save.mydata.achievements[i] && !achievementsAtStart_[i];
    }
    // Includes the follow-up steps inserted along the way, so the number varies with how many
    // items were locked.
    report["walk_steps"] = next_;
    report["walk_complete"] = next_ >= steps_.size();
    report["windows_opened"] = windowsOpened_;
    report["options_changed"] = ChangedFields(optionsAtStart_, save.optionData);
    report["optiondata_written"] = readable && stored == save.optionData;
    report["achievements_granted"] = granted;
    report["interstitials_requested"] = AdManager::I()->interstitialRequests;
    report["scene_changes"] = sceneChanges_;
    report["wallet_unaccounted"] = save.wallet.Unaccounted();
}

}  // namespace medal
