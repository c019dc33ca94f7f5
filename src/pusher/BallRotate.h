#pragma once
#include "platform/Component.h"

namespace medal {

class GameObject;
class Rigidbody;
class SphereCollider;
class Transform;

// Turns a field ball as drawn in the direction it moves, so that it reads as rolling also while
// it slides on its bumpy table shape. Only the drawing turns: turning the body itself would
// tip that shape onto its next face every step and keep it rolling for ever.
class BallRotate : public Component {
public:
    Rigidbody* myRigidBody = nullptr;
    SphereCollider* sphereCollider = nullptr;
    Transform* ballVisual = nullptr;  // the drawn ball, a child of the body
    GameObject* tableShape = nullptr; // the shape it has on the table, active there

    void FixedUpdate() override;
};

}  // namespace medal
