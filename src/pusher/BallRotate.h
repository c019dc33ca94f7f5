#pragma once
#include "platform/Component.h"

namespace medal {

class Rigidbody;
class SphereCollider;

// Turns a field ball in the direction it moves, so that it reads as rolling also while it slides
// on its coarse table shape.
class BallRotate : public Component {
public:
    Rigidbody* myRigidBody = nullptr;
    SphereCollider* sphereCollider = nullptr;

    void FixedUpdate() override;
};

}  // namespace medal
