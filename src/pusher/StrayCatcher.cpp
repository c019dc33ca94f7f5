/*
 * Takes runaway pieces out of play by two routes, the trigger event and a height scan on each
 * physics step, both ending in Catch.
 */
#include "pusher/StrayCatcher.h"

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"

namespace medal {

void StrayCatcher::OnTriggerEnter(Collider& other) { Catch(other.bodyObject()); }

void StrayCatcher::FixedUpdate() {
    ObjectPooling* pool = ObjectPooling::I();
    if (!pool) return;
    for (const auto* list : {&pool->medalObjList, &pool->ballObjList}) {
        // Index loop: catching a piece only deactivates it, the list stays as it is.
        for (std::size_t i = 0; i < list->size(); ++i) {
            Rigidbody& body = *(*list)[i];
            if (body.gameObject().activeSelf() && body.position().y < floorY) Catch(body.gameObject());
        }
    }
}

void StrayCatcher::Catch(GameObject& piece) {
    if (piece.CompareTag("Medal")) {
        ++pusherMain->ledger.medalsStray;
    } else if (piece.CompareTag("FieldBall")) {
        // The ball leaves the table count and joins the payout debt together, so their sum stays
        // the same. Pieces with other tags return below and stay active.
        ++pusherMain->ledger.ballsStray;
        --pusherMain->ballCount;
        ++SaveLoad::I()->pusherData.ballPayout;
    } else {
        return;
    }
    piece.SetActive(false);
}

}  // namespace medal
