#pragma once
#include "platform/Component.h"

namespace medal {

class PusherMain;

// A trigger under the whole cabinet. Nothing should ever reach it: every way off the table ends
// in a drop zone or the checker first. A piece that does went through a wall or the table; it
// is taken out of the physics world at once (a body left falling keeps costing every step) and
// counted as a fault.
class StrayCatcher : public Component {
public:
    PusherMain* pusherMain = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
