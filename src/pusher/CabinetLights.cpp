#include "pusher/CabinetLights.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Image.h"
#include "pusher/AutoEntry.h"
#include "pusher/CameraController.h"
#include "pusher/TableLedger.h"

namespace medal {

namespace {
constexpr float kIdleStepsPerSecond = 5.0f;   // the chase while nothing happens
constexpr float kFastStepsPerSecond = 18.0f;  // after a checker medal and during a chance
constexpr float kIdleLow = 0.3f;             // bulbs not lit by the chase still glow this much
constexpr float kWinFlash = 0.5f;             // seconds all bulbs blink after a win
constexpr float kWinBlinksPerSecond = 8.0f;
constexpr float kWinBright = 3.5f;
constexpr float kCheckerRace = 1.2f;          // seconds the gold race runs
const Vec3 kCheckerGold{1.0f, 0.7f, 0.15f};
constexpr int kSparksPerWin = 8;
constexpr int kMaxSparksPerFrame = 48;
constexpr float kBurstForConfetti = 3.0f;     // wins close together that throw confetti
constexpr float kBurstFadePerSecond = 2.0f;
constexpr int kConfettiPieces = 40;
constexpr float kRainbowTurnsPerSecond = 0.5f;
constexpr float kButtonUnlit = 0.55f;          // of its lit colour while auto entry is off
constexpr float kButtonBreath = 0.25f;         // how much brighter it swells while on
constexpr float kButtonBreathsPerSecond = 1.2f;

// The chase's head: 1 on the lit phase, falling off behind it.
float Chase(int phase, float steps) {
    const float head = std::fmod(steps, static_cast<float>(CabinetLights::PHASES));
    float behind = head - static_cast<float>(phase);
    if (behind < 0.0f) behind += CabinetLights::PHASES;
    return std::max(0.0f, 1.0f - behind * 0.45f);
}
}  // namespace

float CabinetLights::Brightness(int phase, float t, float sinceWin, float sinceChecker) {
    if (sinceWin < kWinFlash) {
        const bool on = static_cast<int>(sinceWin * kWinBlinksPerSecond) % 2 == 0;
        return on ? kWinBright : kIdleLow;
    }
    const float rate = sinceChecker < kCheckerRace ? kFastStepsPerSecond : kIdleStepsPerSecond;
    return kIdleLow + (1.0f - kIdleLow) * Chase(phase, t * rate) * (sinceChecker < kCheckerRace ? 1.6f : 1.0f);
}

void CabinetLights::Start() {
    if (!ledger) return;
    seenWon_ = ledger->medalsWon;
    seenChecker_ = ledger->medalsChecker;
}

void CabinetLights::ReactToLedger() {
    if (!ledger) return;
    const long long won = ledger->medalsWon - seenWon_;
    const long long checker = ledger->medalsChecker - seenChecker_;
    seenWon_ = ledger->medalsWon;
    seenChecker_ = ledger->medalsChecker;
    if (won > 0) {
        sinceWin_ = 0.0f;
        burst_ += static_cast<float>(won);
        if (sparks) sparks->Emit(static_cast<int>(std::min<long long>(won * kSparksPerWin, kMaxSparksPerFrame)));
        if (burst_ >= kBurstForConfetti && confetti) {
            confetti->Emit(kConfettiPieces);
            burst_ = 0.0f;
        }
    }
    if (checker > 0) sinceChecker_ = 0.0f;
}

void CabinetLights::LightAutoButton() {
    if (!autoButton || !autoEntry) return;
    const float level = autoEntry->autoEntryFlag
                            ? 1.0f + kButtonBreath * (0.5f + 0.5f * std::sin(time_ * kButtonBreathsPerSecond * 6.2831855f))
                            : kButtonUnlit;
    autoButton->color = Color(Vec3(autoButtonColor) * level, autoButtonColor.a);
}

void CabinetLights::Update() {
    const float dt = Time::deltaTime();
    time_ += dt;
    sinceWin_ += dt;
    sinceChecker_ += dt;
    burst_ = std::max(0.0f, burst_ - kBurstFadePerSecond * dt);
    ReactToLedger();
    LightAutoButton();

    const bool chance = cameraController && !cameraController->atTable();
    const Vec3 base = frame ? Vec3(frame->emissionColor) : Vec3(1.0f);
    for (int p = 0; p < PHASES; ++p) {
        Material& bulb = *bulbs[static_cast<std::size_t>(p)];
        if (chance) {
            // Each group its own hue, the hues turning round the cabinet.
            const float hue = std::fmod(time_ * kRainbowTurnsPerSecond + static_cast<float>(p) / PHASES, 1.0f);
            const float level = kIdleLow + (1.0f - kIdleLow) * Chase(p, time_ * kFastStepsPerSecond);
            bulb.emissionColor = HsvToRgb(hue, 1.0f, 2.0f * level);
            continue;
        }
        const Vec3 colour = sinceChecker_ < kCheckerRace ? kCheckerGold : base;
        bulb.emissionColor = Color(colour * Brightness(p, time_, sinceWin_, sinceChecker_), 1.0f);
    }
}

}  // namespace medal
