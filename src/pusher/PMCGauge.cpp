/*
 * Keeps the premium gauge's picture in step with the saved pmcGauge. GaugeUp raises the saved
 * value, redraws the fill and starts the blink once the maximum is reached; from then on it
 * refuses further rises until the saved value has been lowered. Update handles only the countdown
 * of the double rise, which GaugeUp reads to choose its step.
 */
#include "pusher/PMCGauge.h"

#include <algorithm>
#include <string>

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "pusher/CameraController.h"
#include "pusher/EdgeAngle.h"

namespace medal {

namespace {
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBlinkSeconds = 1.0f;
}  // namespace

void PMCGauge::Start() {
    magnification = EdgeAngle::Magnification(SaveLoad::I()->optionData.edgeAngle);
    // Taken before a blink can start, since StopBlinking puts this colour back.
    restColor_ = gaugeImage->color;
    if (doubleUpText) doubleUpText->gameObject().SetActive(false);
    Fill();
    if (SaveLoad::I()->pusherData.pmcGauge >= GAUGE_MAX) Blink();
}

void PMCGauge::GaugeUp() {
    // Counted before the refusal below, so calls that a full gauge or a jackpot turns away are
    // included.
    ++gaugeUpCalls;
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.pmcGauge >= GAUGE_MAX || pusher.jpFlag) return;
    // May pass the maximum (99.6 + 1.2 = 100.8); it is kept as it is.
    pusher.pmcGauge += doubleUpTime > 0.0f ? 2.0f * magnification : magnification;
    Fill();
    if (pusher.pmcGauge >= GAUGE_MAX) Blink();
}

// pmcGauge must already be lowered when this is called: it only redraws what is saved.
void PMCGauge::ResetGauge() {
    StopBlinking();
    Fill();
}

void PMCGauge::Update() {
    // The double rise runs down only while the player is at the table and no jackpot pours.
    if (!cameraController || !cameraController->atTable() || SaveLoad::I()->pusherData.jpFlag) return;
    if (doubleUpTime > 0.0f) {
        doubleUpTime -= Time::deltaTime();
        if (doubleUpText && doubleUpTime > 0.0f) {
            doubleUpText->gameObject().SetActive(true);
            // The cast drops the fraction: 59.4 s left reads 59, and the last second reads 0.
            doubleUpText->SetText("上昇量2倍 残り " + std::to_string(static_cast<int>(doubleUpTime)) + "秒");
        }
    }
    if (doubleUpTime <= 0.0f && doubleUpText && doubleUpText->gameObject().activeSelf()) {
        doubleUpText->gameObject().SetActive(false);
    }
}

void PMCGauge::OnDisable() { StopBlinking(); }

void PMCGauge::Fill() {
    gaugeImage->fillAmount = std::clamp(SaveLoad::I()->pusherData.pmcGauge / GAUGE_MAX, 0.0f, 1.0f);
}

void PMCGauge::Blink() {
    if (blinking_) return;
    blinking_ = true;
    Image* image = gaugeImage;
    TweenManager::I()
        .ToColor(image, [image] { return image->color; }, [image](const Color& c) { image->color = c; }, kWhite, kBlinkSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo);
}

void PMCGauge::StopBlinking() {
    if (!gaugeImage) return;
    // The blink loops endlessly and is found by its image. Killing it can leave the colour partway
    // to white, hence the reset that follows.
    TweenManager::I().Kill(gaugeImage);
    gaugeImage->color = restColor_;
    blinking_ = false;
}

}  // namespace medal
