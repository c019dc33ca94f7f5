#include "ads/HouseAdvert.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {

// The showcase's little world, in design units and seconds.
constexpr float kGravity = -1800.0f;
constexpr float kFloorY = 330.0f;  // the shelf the pieces land on
constexpr float kBounce = 0.55f;
constexpr float kSpawnY = 1350.0f;
constexpr float kScreenWidth = 720.0f;
constexpr float kRestSpeed = 60.0f;  // a piece this slow on the shelf is poured again

// A small generator of its own: the advert must not move the game's seeded draws.
float Unit(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
}

}  // namespace

void HouseAdvert::Awake() { RewardedVideo::SetCurrent(this); }

void HouseAdvert::OnDestroy() {
    // Whoever waits for this show must still hear its end.
    if (showing_) End(ShowResult::Failed);
    for (const Finish& finish : pending_) Deliver(finish);
    pending_.clear();
    if (RewardedVideo::Current() == this) RewardedVideo::SetCurrent(nullptr);
}

void HouseAdvert::Initialize(std::string_view) { initialized_ = true; }

void HouseAdvert::AddListener(RewardedVideoListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void HouseAdvert::RemoveListener(RewardedVideoListener& listener) {
    std::erase(listeners_, &listener);
}

bool HouseAdvert::IsReady() const { return initialized_ && available && !showing_ && !showcases.empty(); }

void HouseAdvert::Show(std::string_view placementId) {
    if (!IsReady()) {
        // Finished on the next frame, never inside the caller's own Show call.
        pending_.push_back({std::string(placementId), ShowResult::Failed});
        return;
    }
    Begin(placementId);
}

void HouseAdvert::Begin(std::string_view placementId) {
    placementId_ = placementId;
    showing_ = true;
    remaining_ = SHOW_SECONDS;
    elapsed_ = 0.0f;
    shownSecond_ = -1;
    showcase_ = (showcase_ + 1) % static_cast<int>(showcases.size());
    const Showcase& show = showcases[static_cast<std::size_t>(showcase_)];
    background->color = show.background;
    titleText->SetText(show.title);
    taglineText->SetText(show.tagline);
    motion_.assign(pieces.size(), {});
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i]->color = show.piece;
        motion_[i].position = {Unit(seed_) * kScreenWidth, kSpawnY + Unit(seed_) * 900.0f};
        motion_[i].velocity = {(Unit(seed_) - 0.5f) * 200.0f, 0.0f};
    }
    Animate(0.0f);
    ShowCountdown();
    skipButton->interactable = true;
    screen->SetActive(true);
    // The game's music waits where it is and carries on after the advert.
    SoundManager& sound = *SoundManager::I();
    sound.BGM_Pause();
    sound.BGM_PlayOtherSource(static_cast<BGM_Code>(show.bgm), *musicSource);
    const std::vector<RewardedVideoListener*> listeners = listeners_;
    for (RewardedVideoListener* listener : listeners) listener->OnVideoStart(placementId_);
}

void HouseAdvert::Update() {
    if (!pending_.empty()) {
        const std::vector<Finish> due = std::move(pending_);
        pending_.clear();
        for (const Finish& finish : due) Deliver(finish);
    }
    if (!showing_) return;
    const float dt = Time::unscaledDeltaTime();
    elapsed_ += dt;
    if (focused_) remaining_ -= dt;
    Animate(dt);
    ShowCountdown();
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

// Medals pour onto a shelf, bounce and are poured again: the mode's pieces, moved frame by frame.
void HouseAdvert::Animate(float dt) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        PieceMotion& m = motion_[i];
        m.velocity.y += kGravity * dt;
        m.position += m.velocity * dt;
        if (m.position.y < kFloorY && m.velocity.y < 0.0f) {
            m.position.y = kFloorY;
            m.velocity.y = -m.velocity.y * kBounce;
            m.velocity.x *= 0.8f;
        }
        const bool resting = m.position.y <= kFloorY + 1.0f && std::abs(m.velocity.y) < kRestSpeed;
        if (resting || m.position.x < -40.0f || m.position.x > kScreenWidth + 40.0f) {
            m.position = {Unit(seed_) * kScreenWidth, kSpawnY};
            m.velocity = {(Unit(seed_) - 0.5f) * 200.0f, 0.0f};
        }
        pieces[i]->transform().localPosition = Vec3(m.position.x - kScreenWidth * 0.5f, m.position.y - 640.0f, 0.0f);
    }
}

void HouseAdvert::ShowCountdown() {
    const int second = static_cast<int>(std::ceil(std::max(remaining_, 0.0f)));
    if (second == shownSecond_) return;
    shownSecond_ = second;
    countdownText->SetText(std::to_string(second));
}

}  // namespace medal
