/*
 * Plays a timed in-app advert and reports how it ended. Show either starts one through Begin or,
 * when it is not ready, queues a failure that the next Update delivers. While showing_ is set,
 * Update moves the pieces and the countdown until End closes the screen, resumes the game's music
 * and passes the result to Deliver. A skip takes the same way out through End, and OnDestroy
 * delivers whatever is still owed.
 */
#include "ads/HouseAdvert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace medal {

void HouseAdvert::Awake() { RewardedVideo::SetCurrent(this); }

void HouseAdvert::OnDestroy() {
    // Whoever waits for this show must still hear its end. The screen may already be gone with
    // the rest of the resident object, so it is left alone.
    if (showing_) {
        showing_ = false;
        Deliver({placementId_, ShowResult::Failed});
    }
    for (const Finish& finish : pending_) Deliver(finish);
    pending_.clear();
    // Another service may have been made current since Awake; that one is left in place.
    if (RewardedVideo::Current() == this) RewardedVideo::SetCurrent(nullptr);
}

void HouseAdvert::Initialize(std::string_view) { initialized_ = true; }

void HouseAdvert::AddListener(RewardedVideoListener& listener) {
    // A listener added twice is kept once, so it does not hear the same finish twice.
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void HouseAdvert::RemoveListener(RewardedVideoListener& listener) {
    std::erase(listeners_, &listener);
}

bool HouseAdvert::IsReady() const { return initialized_ && available && !showing_ && NextShowcase() >= 0; }

int HouseAdvert::NextShowcase() const {
    const int count = static_cast<int>(showcases.size());
    for (int step = 1; step <= count; ++step) {
        // Adding count keeps the sum from going negative while showcase_ is still -1: with 4
        // showcases the first step gives (-1 + 1 + 4) % 4 = 0, and after index 3 it wraps to 0.
        // The last step comes back to the current showcase, so a single playable one repeats.
        const int i = (showcase_ + step + count) % count;
        if (Engine::current().scenes().Info(showcases[static_cast<std::size_t>(i)].scene)) return i;
    }
    return -1;
}

void HouseAdvert::Show(std::string_view placementId) {
    if (!IsReady()) {
        // Finished on the next frame, never inside the caller's own Show call.
        pending_.push_back({std::string(placementId), ShowResult::Failed});
        return;
    }
    Begin(placementId);
}

// Needs IsReady to have been true, because the index from NextShowcase is used without a check for
// -1.
void HouseAdvert::Begin(std::string_view placementId) {
    placementId_ = placementId;
    showing_ = true;
    remaining_ = SHOW_SECONDS;
    elapsed_ = 0.0f;
    // No countdown value is -1, so ShowCountdown is sure to write the text for the new show.
    shownSecond_ = -1;
    showcase_ = NextShowcase();
    const Showcase& show = showcases[static_cast<std::size_t>(showcase_)];
    background->color = show.background;
    titleText->SetText(show.title);
    taglineText->SetText(show.tagline);
    for (Image* piece : pieces) piece->color = show.piece;
    // Animate reads the motion's pieces by the index of the images, so both lists must have the
    // same size.
    if (motion_.pieces().size() != pieces.size()) motion_ = ShowcaseMotion(static_cast<int>(pieces.size()));
    motion_.Reset(show.motion);
    const bool pusher = show.motion == ShowcaseMotion::Kind::Pusher;
    shelf->gameObject().SetActive(pusher);
    table->SetActive(pusher);
    floor->SetActive(!pusher);
    // A step of zero time puts the pieces at their starting places before the screen is turned on,
    // so the last show's positions are not seen.
    Animate(0.0f);
    ShowCountdown();
    skipButton->interactable = true;
    screen->SetActive(true);
    // The game's music waits where it is and carries on after the advert.
    SoundManager& sound = *SoundManager::I();
    sound.BGM_Pause();
    sound.BGM_PlayOtherSource(static_cast<BGM_Code>(show.bgm), *musicSource);
    // Iterates over a copy, since a listener may add or remove itself while it is being called.
    const std::vector<RewardedVideoListener*> listeners = listeners_;
    for (RewardedVideoListener* listener : listeners) listener->OnVideoStart(placementId_);
}

void HouseAdvert::Update() {
    if (!pending_.empty()) {
        // The list is emptied before delivery, so a Show that fails inside a listener is queued
        // for the next Update and does not disturb this loop.
        const std::vector<Finish> due = std::move(pending_);
        pending_.clear();
        for (const Finish& finish : due) Deliver(finish);
    }
    if (!showing_) return;
    const float dt = Time::unscaledDeltaTime();
    elapsed_ += dt;
    // Only the countdown waits for focus. After 50 seconds without focus, elapsed_ reaches 60 with
    // 5 seconds still to run, and the show ends as Failed.
    if (focused_) remaining_ -= dt;
    Animate(dt);
    ShowCountdown();
    // Tested before the time-out, so a countdown that runs out on that same frame still counts as
    // Finished.
    if (remaining_ <= 0.0f) {
        End(ShowResult::Finished);
    } else if (elapsed_ >= TIME_OUT_SECONDS) {
        End(ShowResult::Failed);
    }
}

void HouseAdvert::OnApplicationFocus(bool focus) { focused_ = focus; }

void HouseAdvert::SkipButtonPush() {
    if (!showing_) return;
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
    End(ShowResult::Skipped);
}

void HouseAdvert::End(ShowResult result) {
    // Everything is closed down before Deliver, so a listener can call Show again from its
    // callback. The Finish holds its own copy of placementId_, which such a Show would overwrite.
    showing_ = false;
    skipButton->interactable = false;
    screen->SetActive(false);
    musicSource->Stop();
    if (SoundManager* sound = SoundManager::I()) sound->BGM_UnPause();
    Deliver({placementId_, result});
}

void HouseAdvert::Deliver(const Finish& finish) {
    // A listener may leave (or others join) while it hears the end: only those still there hear it.
    const std::vector<RewardedVideoListener*> listeners = listeners_;
    for (RewardedVideoListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        if (finish.result == ShowResult::Failed) listener->OnVideoError("the house advert could not be shown");
        listener->OnVideoFinish(finish.placementId, finish.result);
    }
}

void HouseAdvert::Animate(float dt) {
    motion_.Step(dt);
    const std::vector<ShowcaseMotion::Piece>& moved = motion_.pieces();
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->transform().localPosition = Vec3(moved[i].position, 0.0f);
    }
    // The shelf's front face is where the motion says; the block reaches back from it.
    const float halfShelf = shelf->gameObject().GetComponent<RectTransform>()->size().x * 0.5f;
    shelf->localPosition.x = motion_.shelfFront() - halfShelf;
}

void HouseAdvert::ShowCountdown() {
    // Rounded up, so 14.2 seconds left reads 15 and 0 appears only once the time is used up. The
    // text is rewritten only when that number changes.
    const int second = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    countdownText->SetText(std::to_string(second));
}

}  // namespace medal
