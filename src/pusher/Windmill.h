#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Rigidbody;

// The windmill on the back wall: a kinematic body that turns at a wavering speed and knocks the
// medals that fly into it.
class Windmill : public Component {
public:
    Rigidbody* myBody = nullptr;
    Vec3 rotation{0.0f};  // degrees per second per axis; z is drawn anew every step
    float rotSpeed = 1.0f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace medal
