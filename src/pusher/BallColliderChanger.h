#pragma once
#include "platform/Component.h"

namespace medal {

class GameObject;

// At the foot of the entry rail: a ball that leaves this trigger stops rolling on its sphere and
// takes its bumpy table shape.
class BallColliderChanger : public Component {
public:
    // Switches a field ball from its sphere to its table shape.
    static void UseTableShape(GameObject& ball);

    void OnTriggerExit(Collider& other) override;
};

}  // namespace medal
