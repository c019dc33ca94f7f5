/*
 * Sorts the pieces that enter the trigger by tag and by side, counts them in the table's ledger
 * and deactivates them, while Update drains the level that throttles the win sound.
 */
#include "pusher/GetField.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"
#include "pusher/ClunStep.h"
#include "pusher/PusherMain.h"

namespace medal {

void GetField::OnTriggerEnter(Collider& other) {
    GameObject& piece = other.bodyObject();
    const bool front = piece.transform().position().z <= FRONT_Z;
    TableLedger& ledger = pusherMain->ledger;
    if (piece.CompareTag("Medal")) {
        if (front) {
            SaveLoad& save = *SaveLoad::I();
            save.wallet.Credit(WalletReason::FrontWin, save.optionData.pusherGameRate);
            // Only the sound is throttled, not the credit: from 0, eleven medals at once play at
            // levels 0 to 10 and leave 11, so the next sound needs 0.25 s of decay.
            if (soundFrame <= SOUND_LIMIT) {
                soundFrame += 1.0f;
                SoundManager::I()->SE_Play(SE_Code::メダルゲット, 0.4f);
            }
        }
        ++(front ? ledger.medalsWon : ledger.medalsLostSide);
        piece.SetActive(false);
    } else if (piece.CompareTag("FieldBall")) {
        if (front) clunStep->AddStep();
        ++(front ? ledger.ballsFront : ledger.ballsSide);
        --pusherMain->ballCount;
        piece.SetActive(false);
    }
}

void GetField::Update() {
    if (soundFrame > 0.0f) soundFrame -= SOUND_DECAY * Time::deltaTime();
}

}  // namespace medal
