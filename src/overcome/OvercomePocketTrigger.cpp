#include "overcome/OvercomePocketTrigger.h"

#include "core/SaveLoad.h"
#include "overcome/OvercomeMain.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace medal {

bool OvercomePocketTrigger::accepting() const {
    return odds != Odds::Hold || !SaveLoad::I()->overcomeData.holdFlag[static_cast<std::size_t>(holdNo)];
}

void OvercomePocketTrigger::LateUpdate() {
    // After the camera and the stages have moved this frame. A label that faces the camera is
    // drawn flat on the screen over its pocket; a hold pocket's label shows only while its place
    // is free, and no label shows for a pocket behind the camera.
    if (!oddsText || !isAngleToCamera) return;
    const Vec3 at = mainCamera->WorldToScreenPoint(transform().position());
    const bool shown = accepting() && at.z > 0.0f;
    oddsText->SetEnabled(shown);
    if (shown) oddsText->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({at.x, at.y});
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
