#pragma once
#include <cstdint>

namespace medal {

// The standard easing curves. Each maps progress 0..1 to 0..1 with exact ends; the Back and
// Elastic families overshoot in between.
enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// The eased value of progress p; p is clamped to [0, 1], so 0 and 1 map exactly to 0 and 1.
float EaseValue(Ease ease, float p);

}  // namespace medal
