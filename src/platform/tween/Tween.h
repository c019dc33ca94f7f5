#pragma once
#include "platform/tween/Ease.h"
#include "platform/tween/TweenControl.h"

namespace medal {

// Handle to a tween of one value. Made by TweenManager (TweenManager::I().Scale(...)).
class Tween : public TweenControl<Tween> {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // A curve from the scene: maps progress 0..1 to eased progress (it should give 0 at 0, 1 at 1).
    Tween& SetEase(std::function<float(float)> curve);

private:
    friend class TweenManager;
    using TweenControl::TweenControl;
};

}  // namespace medal
