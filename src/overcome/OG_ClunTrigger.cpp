#include "overcome/OG_ClunTrigger.h"

#include "overcome/OG_ClunMain.h"
#include "overcome/OvercomeMain.h"
#include "overcome/RushChance.h"
#include "platform/GameObject.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Collider.h"

namespace medal {

void OG_ClunTrigger::OnTriggerEnter(Collider& other) {
    // The rush ball rolls through these pockets too: only the lottery's balls count here.
    if (triggerType != TriggerType::Clun || !clunMain->lotteryFlag || !other.CompareTag("LotteryBall")) return;
    GameObject& ball = other.bodyObject();
    ball.tag = "Untagged";  // each ball counts once
    ++clunMain->overcomeMain->tally.pocketHits[OvercomeTally::ClunPockets][static_cast<std::size_t>(odds)];
    if (StuckBallRescue* rescue = ball.GetComponent<StuckBallRescue>()) rescue->Resolve();
    if (odds == Odds::RushChance) {
        clunMain->RushTrigger();
    } else if (IsMultiplier(odds)) {
        clunMain->MultiplierTrigger(odds);
    }
}

void OG_ClunTrigger::OnTriggerStay(Collider& other) {
    // The rush counts the pocket the ball lies in once a speed-up is over: a ball flung into a
    // pocket while the dish races would otherwise lie there uncounted until the next speed-up.
    if (triggerType != TriggerType::Rush || !rushChance->lotteryFlag || !rushChance->triggerFlag) return;
    if (!other.CompareTag("LotteryBall")) return;
    if (odds == Odds::Out) {
        rushChance->StartRoutine(rushChance->OutTrigger());
    } else if (IsMultiplier(odds)) {
        rushChance->StartRoutine(rushChance->MultiplierTrigger(odds));
    }
}

}  // namespace medal
