#include "pusher/premium/PMCTrigger.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace medal {

void PMCTrigger::BallIn(GameObject& ball) {
    // A ball still rolling after the outcome (the lottery is over) must not start a second one,
    // nor end a jackpot chance the first one started.
    if (!ball.CompareTag("LotteryBall") || !pmcMain->lotteryFlag) return;
    pocketCollider->SetEnabled(false);
    pmcMain->PocketIn(*this);
}

}  // namespace medal
