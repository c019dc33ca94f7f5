#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace medal {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between minValue and maxValue set by pressing or dragging along the slider's rectangle.
// The fill rectangle stretches to the value and the handle sits at it (both through their anchors).
class Slider : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamped to the range (and rounded when wholeNumbers); reports a change unless told not to.
    void SetValue(float v, bool notify = true);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void Awake() override { Selectable::Awake(); ShowValue(); }
    void OnPointerDown(Vec2 p) override { FollowPointer(p); }
    bool HandlesDrag() const override { return true; }
    void OnDrag(Vec2 p) override { FollowPointer(p); }

private:
    void FollowPointer(Vec2 canvasPoint);
    void ShowValue();
    float value_ = 0.0f;
};

}  // namespace medal
