/*
 * Runs the drops as a small state machine. A physics step with no ball in play sends the next one
 * down; a ball in play ends either through a pocket's rest callback or by passing the time limit.
 * Both endings go through EndDrop, which updates the figures and puts the ball away, and pockets
 * close or reopen on the following step.
 */
#include "app/LotteryLab.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

void LotteryLab::Start() {
    for (PocketSensor* p : pockets) {
        p->onRest = [this](PocketSensor& pocket, GameObject& ball) { Rested(pocket, ball); };
    }
    dish->StartTurning();
}

void LotteryLab::NextDrop() {
    if (finished()) return;
    const LotteryLabLayout& L = layout;
    const Vec3 jitter(Random::Range(-L.dropJitter, L.dropJitter), 0.0f, Random::Range(-L.dropJitter, L.dropJitter));
    const float speed = L.dropSpeed + Random::Range(-L.dropSpeedJitter, L.dropSpeedJitter);
    // The drop offset must not be zero in both x and z, or there is no direction to normalize. The
    // default z of 0.6 gives (0, 0, -1).
    const Vec3 inwards = glm::normalize(Vec3(-L.dropOffset.x, 0.0f, -L.dropOffset.z));
    rescue->Drop(L.dishCentre + L.dropOffset + jitter);
    ballBody->SetVelocity(inwards * speed);
    rescuesAtDrop_ = rescue->stuckRescues + rescue->fallRescues;
    inPlay_ = true;
}

void LotteryLab::FixedUpdate() {
    // The next ball goes in a step after the last was put away, not from inside the trigger
    // events that ended it.
    if (!inPlay_) {
        if (restedIn_ >= 0 && layout.closeAsTheClun) CloseAsTheClun(restedIn_);
        restedIn_ = -1;
        NextDrop();
        return;
    }
    if (rescue->sinceDrop() <= layout.unresolvedAfter) return;
    ++figures_.unresolved;
    EndDrop();
}

void LotteryLab::Rested(PocketSensor& pocket, GameObject& ball) {
    // A callback arriving after the drop has ended is ignored, so no drop counts twice.
    if (!inPlay_ || &ball != &ballBody->gameObject()) return;
    rescue->Resolve();
    const double seconds = rescue->sinceDrop();
    // A sum of 3 at the drop and 4 now means this ball was rescued on the way.
    const bool rescued = rescue->stuckRescues + rescue->fallRescues != rescuesAtDrop_;
    if (!rescued && seconds <= layout.rescueAfter) ++figures_.restedInPocket;
    figures_.restSecondsMax = std::max(figures_.restSecondsMax, seconds);
    ++figures_.pocketHits[static_cast<std::size_t>(pocket.pocketNo)];
    restedIn_ = pocket.pocketNo;
    EndDrop();
}

void LotteryLab::CloseAsTheClun(int pocketNo) {
    // With the default layout, pockets 0 and 4 reopen everything, while pocket 3 closes only
    // itself.
    const bool jackpot = pocketNo == layout.jackpotPockets[0] || pocketNo == layout.jackpotPockets[1];
    if (!jackpot) {
        pockets[static_cast<std::size_t>(pocketNo)]->SetClosed(true);
        return;
    }
    for (PocketSensor* p : pockets) p->SetClosed(false);
}

void LotteryLab::EndDrop() {
    inPlay_ = false;
    ++figures_.drops;
    figures_.leftDish = rescue->fallRescues;
    figures_.stuckRescued = rescue->stuckRescues;
    rescue->PutAway();
}

}  // namespace medal
