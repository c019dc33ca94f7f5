/*
 * Counts a lottery ball that enters as out, ends its segment and destroys it.
 */
#include "strike/OutField.h"

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "strike/StrikeMain.h"

namespace medal {

void OutField::OnTriggerEnter(Collider& other) {
    if (!other.CompareTag("LotteryBall")) return;
    GameObject& ball = other.bodyObject();
    // Skips a ball already marked destroyed, so a repeated trigger adds nothing to ballsOut.
    if (ball.destroyed()) return;
    SoundManager::I()->SE_Play(SE_Code::ボールアウト, 1.0f);
    ++strikeMain->tally.ballsOut;
    strikeMain->SegmentEnd(ball, StrikeSegment::End::Out);
    ball.scene().Destroy(ball);
}

}  // namespace medal
