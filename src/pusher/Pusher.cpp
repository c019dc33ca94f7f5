#include "pusher/Pusher.h"

#include <cmath>

#include "core/SaveLoad.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

void Pusher::InitPosition() {
    startPos = transform().position();
    const float phase = SaveLoad::I()->pusherData.pusherPos;
    movePos.z = range * (std::sin(phase) + 1.0f) * 0.5f;
    // Put there at once: nothing lies on the table yet that the shelf could carry.
    transform().SetPosition(startPos - movePos);
}

void Pusher::FixedUpdate() {
    if (!moveFlag) return;
    float& phase = SaveLoad::I()->pusherData.pusherPos;
    phase += PHASE_PER_SECOND * Time::deltaTime();
    if (phase >= TWO_PI) phase -= TWO_PI;
    movePos.z = range * (std::sin(phase) + 1.0f) * 0.5f;
    // Moved as a kinematic target, not teleported, so that resting medals ride along.
    myBody->MoveKinematic(startPos - movePos);
}

}  // namespace medal
