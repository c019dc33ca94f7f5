#pragma once
#include "platform/Component.h"

namespace medal {

class Image;

// The premium gauge as far as the table fills it: every checker medal raises it by the edge
// angle's factor, up to full. The premium chance that empties it, the double rise and the
// blinking come with the premium chance.
class PMCGauge : public Component {
public:
    static constexpr float GAUGE_MAX = 100.0f;

    Image* gaugeImage = nullptr;  // filled to pmcGauge / GAUGE_MAX
    float magnification = 1.0f;
    int gaugeUpCalls = 0;         // how often the checker raised it

    void GaugeUp();
    void Start() override;

private:
    void Fill();
};

}  // namespace medal
