/*
 * Answers a collision by zeroing the shared time-out and playing one sound; while ClunFlag()
 * holds, or for another tag, it does neither.
 */
#include "strike/StrikeNailSE.h"

#include "core/SoundManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeMain.h"

namespace medal {

void StrikeNailSE::OnCollisionEnter(const Collision& collision) {
    if (StrikeClun::ClunFlag() || !collision.collider.CompareTag("LotteryBall")) return;
    strikeMain->timeOut = 0.0f;
    SoundManager::I()->SE_Play(SE_Code::ボール弾き, 1.0f);
}

}  // namespace medal
