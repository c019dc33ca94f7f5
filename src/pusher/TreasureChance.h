#pragma once
#include "platform/Component.h"

namespace medal {

// The treasure chance as the checker sees it: its gauge only rises while a treasure chance
// runs, and none can run before the centre slot exists, so a checker medal is only counted.
class TreasureChance : public Component {
public:
    int gaugeUpCalls = 0;

    void GaugeUp() { ++gaugeUpCalls; }
};

}  // namespace medal
