#pragma once
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace medal {

class ContactSleeping;

// Bullet's dispatcher, leaving out the pairs of bodies carried together (see ContactSleeping):
// a carried body and its carrier, or two bodies on the same carrier, move as one, so their
// contacts stay as they were found and the narrowphase would only find them again. Every other
// pair, those of carried bodies with still ones among them, is processed as Bullet does.
class MedalDispatcher : public btCollisionDispatcher {
public:
    MedalDispatcher(btCollisionConfiguration* configuration, const ContactSleeping& sleeping);

    bool needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) override;

private:
    const ContactSleeping& sleeping_;
};

}  // namespace medal
