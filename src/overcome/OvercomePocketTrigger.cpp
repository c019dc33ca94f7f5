#include "overcome/OvercomePocketTrigger.h"

#include "core/SaveLoad.h"
#include "overcome/OvercomeMain.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Text.h"

namespace medal {

bool OvercomePocketTrigger::accepting() const {
    return odds != Odds::Hold || !SaveLoad::I()->overcomeData.holdFlag[static_cast<std::size_t>(holdNo)];
}

void OvercomePocketTrigger::Update() {
    // The labels are drawn on the screen facing the player already; a hold pocket's label
    // shows only while its place is free.
    if (oddsText && odds == Odds::Hold) oddsText->gameObject().SetActive(accepting());
}

void OvercomePocketTrigger::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("LotteryBall") || !overcomeMain->gameFlag || !accepting()) return;
    switch (odds) {
        case Odds::_1stNext:
        case Odds::_2ndNext: StartRoutine(overcomeMain->NextTrigger(odds)); break;
        case Odds::Hold: StartRoutine(overcomeMain->HoldTrigger(holdNo, holdOdds)); break;
        case Odds::Out: StartRoutine(overcomeMain->OutTrigger()); break;
        case Odds::_Xhatena:
        case Odds::_X1:
        case Odds::_X2:
        case Odds::_X3:
        case Odds::_X4: StartRoutine(overcomeMain->MultiplierTrigger(odds)); break;
        default: break;
    }
}

}  // namespace medal
