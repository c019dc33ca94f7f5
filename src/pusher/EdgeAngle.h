#pragma once
#include "platform/Component.h"

namespace medal {

class Transform;

// Tilts the table's side edges to the angle chosen in the options. The same angle sets the odds
// factor of the centre slot and of the premium and treasure gauges.
class EdgeAngle : public Component {
public:
    Transform* leftRightEdgeTF = nullptr;

    // The odds factor of an edge angle: 0.6 at 0 degrees, 1.0 at the default 20.
    static float Magnification(int edgeAngle) { return static_cast<float>(edgeAngle / 5) * 0.1f + 0.6f; }

    void Start() override;
};

}  // namespace medal
