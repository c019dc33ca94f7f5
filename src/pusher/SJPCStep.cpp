/*
 * Plays the display of collected steps and hands out what a step earns. Start restores the images
 * from the saved count and hides the display; StepUp then runs as a routine that reveals it, lands
 * one image and branches on the clun chance's flag, either starting the chance or crediting a
 * bonus. The saved count is only read here, so it must be raised before StepUp runs.
 */
#include "pusher/SJPCStep.h"

#include <algorithm>
#include <string>

#include "core/ChanceMessage.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/ClunChance.h"
#include "pusher/PusherMain.h"
#include "pusher/premium/SJPCMain.h"

namespace medal {

namespace {
// White with zero alpha, so the landing only has to animate alpha to reach full white.
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void SJPCStep::Start() {
    UpdateStep();
    // Hidden by zero scale rather than by deactivating the object, since deactivation would stop
    // its routines.
    transform().localScale = Vec3(0.0f);
}

void SJPCStep::ClearImage(int step) {
    Image& image = *stepImages[static_cast<std::size_t>(step)];
    // A landing still running would keep overwriting the scale and alpha set below.
    TweenManager::I().Kill(&image);
    image.transform().localScale = Vec3(2.0f, 2.0f, 1.0f);
    image.color = kClear;
}

// With a saved count of 2, images 0 and 1 are lit and image 2 is cleared.
void SJPCStep::UpdateStep() {
    const int steps = SaveLoad::I()->pusherData.sjpStep;
    for (int k = 0; k < STEPS; ++k) {
        if (k < steps) {
            Image& image = *stepImages[static_cast<std::size_t>(k)];
            image.transform().localScale = Vec3(1.0f);
            image.color = kWhite;
        } else {
            ClearImage(k);
        }
    }
}

Routine<> SJPCStep::StepUp(int stepNo) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    TweenManager& tweens = TweenManager::I();
    SoundManager& sound = *SoundManager::I();
    // Clamping only protects the array access. The bonus below tests the raw number, so a stepNo
    // of 5 would animate the last image but pay nothing.
    const int step = std::clamp(stepNo, 0, STEPS - 1);
    Image& image = *stepImages[static_cast<std::size_t>(step)];
    CanvasGroup* group = canvasGroup;
    // The display comes up.
    tweens.Kill(this);
    // The previous FadeOut left alpha at 0; without this the display would grow in unseen.
    group->alpha = 1.0f;
    transform().localScale = Vec3(0.0f);
    tweens.Scale(transform(), 1.0f, 0.2f).SetEase(Ease::Linear).SetTarget(this);
    co_await Wait(1.2f);

    // The new step lands and lights.
    ClearImage(step);
    Image* lit = &image;
    // Scale runs from 2 to 1 and alpha from 0 to 1 over the same second.
    Sequence landing = tweens.NewSequence()
                           .Append(tweens.Scale(image.transform(), Vec3(1.0f), 1.0f).SetEase(Ease::OutCubic))
                           .Join(tweens.Value(lit, 0.0f, 1.0f, 1.0f, [lit](float a) { lit->color.a = a; }).SetEase(Ease::OutCubic));
    // Tagged with the image so that ClearImage can find and kill it.
    landing.SetTarget(lit);
    co_await WaitWhile([landing] { return landing.IsPlaying(); });
    stepEffects[static_cast<std::size_t>(step)]->Emit(40);
    sound.SE_Play(SE_Code::ステップアップ, 1.0f);
    co_await pusherMain->threeWait;

    // The flag, not stepNo, chooses the branch.
    if (clunChance->sjpcFlag) {
        stepMaxText->gameObject().SetActive(true);
        stepMaxText->Play();
        sound.SE_Play(SE_Code::メッセージ1, 1.0f);
        co_await pusherMain->sixWait;
        co_await FadeOut();
        pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::SJPChance_Out);
        ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::SJPChance);
        ++pusherMain->tally.sjpFromClun;
        SJPCMain& chance = *pusherMain->sjpcMain;
        // Started on the chance's own component and not awaited, so the cleanup below goes on
        // while the lottery runs.
        chance.StartRoutine(chance.LotteryStart());
        co_await pusherMain->twoWait;
        for (int k = 0; k < STEPS; ++k) ClearImage(k);
        stepMaxText->gameObject().SetActive(false);
        clunChance->ResetBall();
        transform().localScale = Vec3(0.0f);
        co_return;
    }

    // The last step has no entry in STEP_PRIZES. The bonus is added to medalPayout, and ShotMedal
    // holds auto entry back while that is above zero.
    if (stepNo >= 0 && stepNo < static_cast<int>(STEP_PRIZES.size())) {
        const int prize = STEP_PRIZES[static_cast<std::size_t>(stepNo)];
        pusher.medalPayout += prize;
        if (pusher.feverFlag) pusher.feverWinMedal += prize;
    }
    Text& words = *stepText->gameObject().GetComponent<Text>();
    // The count already includes this step: after the first, 3 - 1 announces 2 left.
    words.SetText("SJPCまであと" + std::to_string(STEPS - pusher.sjpStep) + "ステップ");
    stepText->gameObject().SetActive(true);
    stepText->Play();
    co_await pusherMain->fiveWait;
    co_await FadeOut();
    transform().localScale = Vec3(0.0f);
    stepText->gameObject().SetActive(false);
}

// Fades from the current alpha, and returns after oneWait rather than on the tween's end.
Routine<> SJPCStep::FadeOut() {
    CanvasGroup* group = canvasGroup;
    TweenManager::I().Value(group, group->alpha, 0.0f, 0.5f, [group](float a) { group->alpha = a; }).SetEase(Ease::Linear);
    co_await pusherMain->oneWait;
}

}  // namespace medal
