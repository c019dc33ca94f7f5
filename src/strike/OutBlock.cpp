/*
 * Turns a lottery ball's contact into damage on a block, and the loss of a group's last block into
 * a reset of the blocks. OutBlockContact forwards contacts to Hit, which reads and sets the break
 * gap and the invincible time on StrikeMain, so one block's break also holds off hits on the
 * others.
 */
#include "strike/OutBlock.h"

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "strike/StrikeMain.h"

namespace medal {

namespace {
constexpr int kBreakBurst = 30;
}  // namespace

void OutBlock::Hit() {
    if (strikeMain->breakTime < BREAK_GAP_SECONDS) return;
    if (strikeMain->invincibleTime > 0.0f) {
        SoundManager::I()->SE_Play(SE_Code::無敵, 1.0f);
        return;
    }
    --hp;
    effect->Emit(kBreakBurst);
    strikeMain->breakTime = 0.0f;
    MaterialChange();
    SoundManager::I()->SE_Play(SE_Code::ブロック破壊, 1.0f);
    if (hp > 0) return;
    ++strikeMain->tally.blockBreaks;
    blockObj->SetActive(false);
    boxCollider->SetEnabled(false);
    // This block is already inactive, so the scan finds only the group's other survivors; one is
    // enough to stop here.
    for (const OutBlock* block : strikeMain->outBlockGroups[static_cast<std::size_t>(groupNo)].outBlocks) {
        if (block->blockObj->activeSelf()) return;
    }
    ++strikeMain->tally.blockRecoveries;
    // Set before the reset, so that a MaterialChange run during it already picks the blue
    // material.
    strikeMain->invincibleTime = GROUP_RECOVER_INVINCIBLE;
    strikeMain->ResetAllBlocks(true);
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
}

void OutBlockContact::OnCollisionStay(const Collision& collision) {
    // A ball that came to rest against a block while the blocks were invincible breaks it once
    // they are not: otherwise it would lie there until the time-out.
    if (outBlock->strikeMain->invincibleTime <= 0.0f && collision.collider.CompareTag("LotteryBall")) outBlock->Hit();
}

void OutBlock::MaterialChange() {
    if (strikeMain->invincibleTime > 0.0f) {
        meshRenderer->material = strikeMain->blueMaterial;
    } else if (hp >= 0 && hp <= 2) {
        meshRenderer->material = strikeMain->whiteMaterial;
    }
}

void OutBlock::ResetBlock() {
    blockObj->SetActive(true);
    boxCollider->SetEnabled(true);
    hp = 1;
    MaterialChange();
}

void OutBlockContact::OnCollisionEnter(const Collision& collision) {
    if (collision.collider.CompareTag("LotteryBall")) outBlock->Hit();
}

}  // namespace medal
