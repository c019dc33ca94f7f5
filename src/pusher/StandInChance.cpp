/*
 * Counts a lottery start and finishes it without ever suspending; the lone co_return is what makes
 * the function a coroutine.
 */
#include "pusher/StandInChance.h"

#include "core/SaveLoad.h"
#include "pusher/CameraController.h"
#include "pusher/PusherMain.h"

namespace medal {

Routine<> StandInChance::LotteryStart() {
    ++lotteryStarts;
    ++pusherMain->tally.standInChances;
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::Pusher);
    SaveLoad::I()->AllSave();
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
    co_return;
}

}  // namespace medal
