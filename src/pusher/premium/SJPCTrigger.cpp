/*
 * Lets a pocket take one lottery ball until it is reset, and rewrites the medal-win labels for a
 * multiplier.
 */
#include "pusher/premium/SJPCTrigger.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "pusher/premium/SJPCMain.h"

namespace medal {

void SJPCTrigger::BallIn(GameObject& ball) {
    if (!enabled_ || !ball.CompareTag("LotteryBall") || !sjpcMain->acceptsBall()) return;
    enabled_ = false;
    sjpcMain->PocketIn(*this);
}

void SJPCTrigger::ChangeText(int multi) {
    if (odds == SJPCOdds::SJP || IsMultiplier(odds)) return;
    // _200 at `multi` 3 reads 600.
    oddsText->SetText(std::to_string(static_cast<int>(odds) * multi) + "\n<size=75%>WIN</size>");
}

}  // namespace medal
