/*
 * Counts time since a ball last touched the trigger, then deactivates its own object.
 */
#include "pusher/BallRailRenderer.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/physics/Collider.h"

namespace medal {

void BallRailRenderer::Update() {
    frame += Time::deltaTime();
    if (frame <= HIDE_AFTER) return;
    // The next showing starts with the full wait.
    frame = 0.0f;
    gameObject().SetActive(false);
}

void BallRailRenderer::OnTriggerStay(Collider& other) {
    if (other.CompareTag("FieldBall")) frame = 0.0f;
}

}  // namespace medal
