#pragma once
#include "platform/Component.h"

namespace medal {

// The entry rail, shown while balls use it: it hides itself 3 s after the last field ball left
// its trigger. The hopper shows it again when it releases a ball.
class BallRailRenderer : public Component {
public:
    static constexpr float HIDE_AFTER = 3.0f;  // seconds without a ball on it

    float frame = 0.0f;

    void Update() override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace medal
