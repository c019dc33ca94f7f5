#pragma once
#include "platform/Component.h"

namespace medal {

class MeshRenderer;
class StrikeMain;
struct Collision;

// A bumper of the strike board: kicks a ball that hits it away, counts the hit and changes colour.
// It counts the moment of contact, not every step a ball lies against it.
class Bumper : public Component {
public:
    static constexpr float KICK_SPEED = 0.7f;  // velocity change away from the bumper

    StrikeMain* strikeMain = nullptr;
    Transform* meshAnim = nullptr;  // the part that swells on a hit
    MeshRenderer* meshRenderer = nullptr;
    int colorNo = 0;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void Scaling();
};

}  // namespace medal
