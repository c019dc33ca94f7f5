/*
 * Raises the saved premium gauge by a factor that Start reads once from the edge-angle option, and
 * shows the result on the bar image, which must be set before Start.
 */
#include "pusher/PMCGauge.h"

#include <algorithm>

#include "core/SaveLoad.h"
#include "platform/ui/Image.h"
#include "pusher/EdgeAngle.h"

namespace medal {

void PMCGauge::Start() {
    magnification = EdgeAngle::Magnification(SaveLoad::I()->optionData.edgeAngle);
    Fill();
}

void PMCGauge::GaugeUp() {
    ++gaugeUpCalls;
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.pmcGauge >= GAUGE_MAX || pusher.jpFlag) return;
    // May pass the maximum (99.6 + 1.2 = 100.8); it is kept as it is.
    pusher.pmcGauge += magnification;
    Fill();
}

void PMCGauge::Fill() {
    // An overshoot such as 100.8 gives 1.008, which the clamp holds at a full bar.
    gaugeImage->fillAmount = std::clamp(SaveLoad::I()->pusherData.pmcGauge / GAUGE_MAX, 0.0f, 1.0f);
}

}  // namespace medal
