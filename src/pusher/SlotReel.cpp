#include "pusher/SlotReel.h"

#include <cmath>
#include <random>

#include "core/SoundManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
constexpr float kVanish = 4.0f / 3.0f;  // places from the pay line beyond which a symbol is not shown
constexpr float kStopVolume = 1.5f;
}  // namespace

// The symbols shown before the first spin only dress the reel: they come from the reel's own
// generator, so that they do not shift the game's draws.
void SlotReel::Start() {
    looks_.seed(lookSeed);
    ShowStop(static_cast<PictureType>(std::uniform_int_distribution<int>(0, SYMBOLS - 1)(looks_)));
}

// Symbol k sits 210 x (k - stop) from the pay line, wrapped into the stack from -1260 to 1050.
float SlotReel::StopPlace(int symbol) const {
    int offset = (symbol - static_cast<int>(stopNo)) % SYMBOLS;
    if (offset < -6) offset += SYMBOLS;
    if (offset > 5) offset -= SYMBOLS;
    return PITCH * static_cast<float>(offset);
}

void SlotReel::ShowStop(PictureType stop) {
    stopNo = stop;
    for (i = 0; i < SYMBOLS; ++i) {
        defaultPos[static_cast<std::size_t>(i)] = StopPlace(i);
        pictures[static_cast<std::size_t>(i)].rect->localPosition.y = defaultPos[static_cast<std::size_t>(i)];
    }
    UpdateLooks();
}

Routine<> SlotReel::Spin(float spinTime) {
    float elapsed = 0.0f;
    while (elapsed < spinTime) {
        co_await NextFrame();
        const float dt = Time::deltaTime();
        elapsed += dt;
        const float step = ACCELERATION * dt;
        speed = speed < maxSpeed ? std::min(maxSpeed, speed + step) : std::max(maxSpeed, speed - step);
        for (i = 0; i < SYMBOLS; ++i) {
            Transform& rect = *pictures[static_cast<std::size_t>(i)].rect;
            rect.localPosition.y -= speed * dt;
            if (rect.localPosition.y < BOTTOM) {
                // Back on top of the stack: above the symbol of the next lower value.
                const int below = (i + SYMBOLS - 1) % SYMBOLS;
                rect.localPosition.y = pictures[static_cast<std::size_t>(below)].rect->localPosition.y + PITCH;
            }
        }
        UpdateLooks();
    }
    co_await Stop();
}

Routine<> SlotReel::Stop() {
    for (i = 0; i < SYMBOLS; ++i) defaultPos[static_cast<std::size_t>(i)] = StopPlace(i);
    lerp = 1.0f;
    while (lerp > 0.0f) {
        for (i = 0; i < SYMBOLS; ++i) {
            pictures[static_cast<std::size_t>(i)].rect->localPosition.y =
                defaultPos[static_cast<std::size_t>(i)] + STOP_RISE * curve(lerp);
        }
        UpdateLooks();
        co_await NextFrame();
        lerp = std::max(0.0f, lerp - Time::deltaTime());
    }
    for (i = 0; i < SYMBOLS; ++i) pictures[static_cast<std::size_t>(i)].rect->localPosition.y = defaultPos[static_cast<std::size_t>(i)];
    UpdateLooks();
    spinFlag = false;
    if (seFlag) SoundManager::I()->SE_Play(SE_Code::リール停止, kStopVolume);
}

void SlotReel::UpdateLooks() {
    for (Picture& p : pictures) {
        const float d = std::fabs(p.rect->localPosition.y) / PITCH;
        const float v = 1.0f - 0.75f * d < 0.0f ? 0.0f : 1.0f - 0.25f * d;
        p.rect->gameObject().SetActive(d <= kVanish);
        scale = {v, v, 1.0f};
        color = {v, v, v, 1.0f};
        p.rect->localScale = scale;
        p.image->color = {p.baseColor.r * v, p.baseColor.g * v, p.baseColor.b * v, p.baseColor.a};
        p.mark->color = color;
    }
}

}  // namespace medal
