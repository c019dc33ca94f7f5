#pragma once
#include "platform/Component.h"

namespace medal {

class GameObject;
class PusherMain;

// A trigger under the whole cabinet. Nothing should ever reach it: every way off the table ends
// in a drop zone or the checker first. A piece that does went through a wall or the table; it
// is taken out of the physics world at once (a body left falling keeps costing every step) and
// counted as a fault. A field ball is returned to the hopper, so the player does not lose it.
// A piece that passed the trigger within one step, or fell past it some other way, is caught by
// its height.
class StrayCatcher : public Component {
public:
    PusherMain* pusherMain = nullptr;
    float floorY = 0.0f;  // a piece below this has left the world

    void OnTriggerEnter(Collider& other) override;
    void FixedUpdate() override;

private:
    void Catch(GameObject& piece);
};

}  // namespace medal
