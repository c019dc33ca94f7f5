#include "strike/StrikeClunTrigger.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeMain.h"

namespace medal {

namespace {
constexpr int kWin50Shown = 25;  // the win pockets pay less than their names say
constexpr int kWin25Shown = 10;
}  // namespace

void StrikeClunTrigger::OddsTextChange() {
    const int betLV = strikeClun->strikeMain->betLV;
    if (odds == ClunOdds::WIN50) oddsText->SetText(std::to_string(betLV * kWin50Shown) + "\n<size=75%>WIN</size>");
    if (odds == ClunOdds::WIN25) oddsText->SetText(std::to_string(betLV * kWin25Shown) + "\n<size=75%>WIN</size>");
}

void StrikeClunTrigger::LateUpdate() {
    // The label is drawn flat on the screen over its pocket, so it always faces the camera.
    // Shown while its clun handles a ball, when the camera looks at the dish.
    const Vec3 at = mainCamera->WorldToScreenPoint(transform().position());
    const bool shown = StrikeClun::ClunFlag() && strikeClun->useLotteryBallBody && at.z > 0.0f;
    oddsText->SetEnabled(shown);
    if (shown) oddsText->gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({at.x, at.y});
}

void StrikeClunTrigger::OnTriggerEnter(Collider& other) {
    if (!triggerFlag || !other.CompareTag("LotteryBall")) return;
    // Only the ball this clun is handling gives an outcome, and only once.
    GameObject* ball = strikeClun->useLotteryBallBody.get();
    if (!ball || &other.bodyObject() != ball) return;
    for (StrikeClunTrigger* pocket : strikeClun->clunTriggers) pocket->triggerFlag = false;
    strikeClun->strikeMain->tally.PocketHit(strikeClun->bonusType, pocketNo);
    strikeClun->StartRoutine(strikeClun->PocketTrigger(odds));
}

}  // namespace medal
