#pragma once
#include "platform/Component.h"

namespace medal {

class PMCGauge;
class PusherMain;
class SlotStock;
class TextEffect;
class TreasureChance;

// The centre checker: a medal that goes in is credited, stocks a spin of the centre slot and
// raises the premium and treasure gauges.
class Checker : public Component {
public:
    SlotStock* slotStock = nullptr;
    PMCGauge* pmcGauge = nullptr;
    TreasureChance* treasureChance = nullptr;
    TextEffect* stockText = nullptr;  // played when a stock is added
    PusherMain* pusherMain = nullptr;

    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
