#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiRect.h"

namespace medal {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (the scroll view's own rectangle when
// not set), which should carry a RectMask. The content never leaves a gap at either end; when it
// is shorter than the viewport it rests at the top (or left). Released with speed, it glides on
// and slows down. Scrolling stops while the component is disabled.
class ScrollRect : public Selectable {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Fraction of the glide speed kept after one second.
    float decelerationRate = 0.135f;

    // 0 at the bottom (left) end, 1 at the top (right) end; 1 when nothing can scroll.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(Vec2 p) override;
    void OnDrag(Vec2 p) override;
    void OnPointerUp(Vec2 p) override;
    void OnCancel() override { dragging_ = false; }
    void LateUpdate() override;

private:
    UiRect ViewRect() const;
    // Moves the content by `delta` canvas units along the scrolling axes and keeps it in bounds.
    void MoveContent(Vec2 delta);

    bool dragging_ = false;
    Vec2 lastPointer_{0.0f};
    Vec2 lastContent_{0.0f};  // canvas position of the content at the previous frame of a drag
    Vec2 velocity_{0.0f};  // canvas units per second
};

}  // namespace medal
