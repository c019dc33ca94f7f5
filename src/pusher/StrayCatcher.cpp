/*
 * Sorts whatever enters the trigger by tag, books a medal or ball as stray in the pusher's ledger
 * and deactivates it; other tags are ignored.
 */
#include "pusher/StrayCatcher.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "pusher/PusherMain.h"

namespace medal {

void StrayCatcher::OnTriggerEnter(Collider& other) {
    GameObject& piece = other.gameObject();
    if (piece.CompareTag("Medal")) {
        ++pusherMain->ledger.medalsStray;
    } else if (piece.CompareTag("FieldBall")) {
        ++pusherMain->ledger.ballsStray;
        --pusherMain->ballCount;
    } else {
        return;
    }
    piece.SetActive(false);
}

}  // namespace medal
