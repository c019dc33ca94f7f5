#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class CameraController;
class Image;
class Text;

// The premium gauge on the pusher screen: every checker medal raises it by the edge angle's
// factor (twice that during a double rise), and a full gauge blinks until the director empties
// it for the premium chance.
class PMCGauge : public Component {
public:
    static constexpr float GAUGE_MAX = 100.0f;
    static constexpr float DOUBLE_UP_SECONDS = 180.0f;  // what a rewarded video during fever gives

    // Seconds left of double rise; one for the whole process and never saved, so a restart of
    // the app loses it.
    static inline float doubleUpTime = 0.0f;

    CameraController* cameraController = nullptr;
    Image* gaugeImage = nullptr;  // filled to pmcGauge / GAUGE_MAX
    Text* doubleUpText = nullptr;
    float magnification = 1.0f;
    int gaugeUpCalls = 0;         // how often the checker raised it

    void GaugeUp();
    // After the director emptied the gauge: redraws it and stops the blinking.
    void ResetGauge();
    bool blinking() const { return blinking_; }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Fill();
    void Blink();
    void StopBlinking();

    Color restColor_{1.0f};  // the fill's colour as the scene made it
    bool blinking_ = false;
};

}  // namespace medal
