#pragma once
#include "platform/Component.h"

namespace medal {

class ClunStep;
class PusherMain;

// A drop zone under the table's edges: whatever falls in leaves the table. A medal off the front
// is won, one off a side is lost; a field ball off the front lights a clun step.
class GetField : public Component {
public:
    static constexpr float FRONT_Z = -0.4f;  // at or in front of this z a piece fell off the front
    static constexpr float SOUND_LIMIT = 10.0f;
    static constexpr float SOUND_DECAY = 4.0f;  // throttle units per second

    PusherMain* pusherMain = nullptr;
    ClunStep* clunStep = nullptr;
    float soundFrame = 0.0f;  // throttle level: a burst plays about ten win sounds

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

}  // namespace medal
