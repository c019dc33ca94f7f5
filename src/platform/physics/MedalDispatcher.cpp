#include "platform/physics/MedalDispatcher.h"

#include "platform/physics/ContactSleeping.h"

namespace medal {

MedalDispatcher::MedalDispatcher(btCollisionConfiguration* configuration, const ContactSleeping& sleeping)
    : btCollisionDispatcher(configuration), sleeping_(sleeping) {}

bool MedalDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    return !sleeping_.RideTogether(*body0, *body1) && btCollisionDispatcher::needsCollision(body0, body1);
}

}  // namespace medal
