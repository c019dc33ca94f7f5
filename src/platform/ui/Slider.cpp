/*
 * Turns pointer positions into a value, and the value into anchors for the fill and the handle.
 * Pointer input goes through SetNormalizedValue to SetValue, which updates the picture before it
 * notifies, so listeners find the slider already showing the new value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace medal {

namespace {
int AxisOf(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs ordered limits, and minValue may be the larger one.
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // Compared after rounding, so a drag within one whole step reports nothing.
    if (v == value_) return;
    value_ = v;
    ShowValue();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::FollowPointer(Vec2 canvasPoint) {
    const UiRect track = RectTransform::Placement(gameObject()).canvasRect();
    const int axis = AxisOf(direction);
    const float length = track.max[axis] - track.min[axis];
    if (length <= 0.0f) return;
    float t = std::clamp((canvasPoint[axis] - track.min[axis]) / length, 0.0f, 1.0f);
    // A pointer a quarter of the way up a TopToBottom slider gives 0.25, turned into 0.75.
    if (Reversed(direction)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::ShowValue() {
    const int axis = AxisOf(direction);
    const float t = normalizedValue();
    if (fillRect) {
        // A reversed fill grows from the far end: at t = 0.3 it spans 0.7 to 1, with the handle at
        // 0.7.
        fillRect->anchorMin[axis] = Reversed(direction) ? 1.0f - t : 0.0f;
        fillRect->anchorMax[axis] = Reversed(direction) ? 1.0f : t;
    }
    if (handleRect) {
        const float at = Reversed(direction) ? 1.0f - t : t;
        handleRect->anchorMin[axis] = at;
        handleRect->anchorMax[axis] = at;
    }
}

}  // namespace medal
