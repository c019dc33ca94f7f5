/*
 * Turns a medal that enters the trigger into a stocked spin, gauge progress, a wallet credit and a
 * ledger count, then switches the medal object off.
 */
#include "pusher/Checker.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/TextEffect.h"
#include "pusher/PMCGauge.h"
#include "pusher/PusherMain.h"
#include "pusher/SlotStock.h"
#include "pusher/TreasureChance.h"

namespace medal {

void Checker::OnTriggerEnter(Collider& other) {
    GameObject& medal = other.bodyObject();
    if (!medal.CompareTag("Medal")) return;
    SaveLoad& save = *SaveLoad::I();
    // A pending jackpot payout stocks nothing; the gauges ignore the medal by themselves then.
    if (!save.pusherData.jpFlag) {
        slotStock->AddStock();
        stockText->Play();
    }
    pmcGauge->GaugeUp();
    treasureChance->GaugeUp();
    // The credit is the game rate while the ledger counts medals: at a rate of 5 the wallet gets 5
    // and medalsChecker rises by 1.
    save.wallet.Credit(WalletReason::Checker, save.optionData.pusherGameRate);
    SoundManager::I()->SE_Play(SE_Code::メダルゲット, 0.35f);
    ++pusherMain->ledger.medalsChecker;
    medal.SetActive(false);
}

}  // namespace medal
