/*
 * Filters what enters or settles in a ring pocket by tag, so that PMJPCMain hears of lottery balls
 * alone.
 */
#include "pusher/premium/PMJPCTrigger.h"

#include "platform/GameObject.h"

namespace medal {

void PMJPCTrigger::BallIn(GameObject& ball) {
    if (ball.CompareTag("LotteryBall")) pmjpcMain->PocketIn(*this);
}

void PMJPCTrigger::BallAtRest(GameObject& ball) {
    if (ball.CompareTag("LotteryBall")) pmjpcMain->BallAtRest();
}

}  // namespace medal
