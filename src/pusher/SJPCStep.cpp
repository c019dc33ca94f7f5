#include "pusher/SJPCStep.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/ui/Image.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/ClunChance.h"
#include "pusher/PusherMain.h"
#include "pusher/StandInChance.h"

namespace medal {

namespace {
constexpr Color kLit{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kDark{0.08f, 0.08f, 0.1f, 1.0f};
}  // namespace

void SJPCStep::UpdateStep() {
    const int steps = SaveLoad::I()->pusherData.sjpStep;
    for (std::size_t k = 0; k < stepImages.size(); ++k) stepImages[k]->color = static_cast<int>(k) < steps ? kLit : kDark;
}

Routine<> SJPCStep::StepUp(int stepNo) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    for (std::size_t k = 0; k < stepImages.size(); ++k) {
        stepImages[k]->color = static_cast<int>(k) <= stepNo ? kLit : kDark;
    }
    SoundManager::I()->SE_Play(SE_Code::ファンファーレ, 1.0f);
    co_await pusherMain->twoWait;
    if (stepNo < static_cast<int>(STEP_PRIZES.size())) {
        const int prize = STEP_PRIZES[static_cast<std::size_t>(stepNo)];
        pusherMain->OweMedals(PrizeSource::SjpStep, prize);
        if (pusher.feverFlag) pusher.feverWinMedal += prize;
        UpdateStep();
        co_return;
    }
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::SJPChance_Out);
    ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::SJPChance);
    clunChance->ResetBall();
    UpdateStep();
    SJPCMain& chance = *pusherMain->sjpcMain;
    chance.StartRoutine(chance.LotteryStart());
}

}  // namespace medal
