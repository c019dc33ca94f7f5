#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace medal {

namespace {
// Below this a glide has stopped, in canvas units per second.
constexpr float kStopSpeed = 1.0f;
// How quickly the glide speed follows the drag, per second.
constexpr float kSpeedFollowRate = 10.0f;
}

UiRect ScrollRect::ViewRect() const {
    return viewport ? viewport->canvasRect() : RectTransform::Placement(gameObject()).canvasRect();
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (!content) return;
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const UiRect view = ViewRect();
    const UiRect rect = content->canvasRect();
    UiRect moved{rect.min + delta, rect.max + delta};
    const bool scrolls[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls[axis]) continue;
        const float viewLength = view.max[axis] - view.min[axis];
        const float length = moved.max[axis] - moved.min[axis];
        float shift = 0.0f;
        if (length <= viewLength) {
            // Short content rests at the top of a vertical list and the left of a horizontal one.
            shift = axis == 1 ? view.max[axis] - moved.max[axis] : view.min[axis] - moved.min[axis];
        } else if (moved.min[axis] > view.min[axis]) {
            shift = view.min[axis] - moved.min[axis];
        } else if (moved.max[axis] < view.max[axis]) {
            shift = view.max[axis] - moved.max[axis];
        }
        if (shift != 0.0f) velocity_[axis] = 0.0f;
        delta[axis] += shift;
    }
    const Transform* parent = content->transform().parent();
    const Vec2 parentScale =
        parent ? RectTransform::Placement(parent->gameObject()).scale : Vec2{1.0f};
    content->SetAnchoredPosition(content->anchoredPosition() + delta / parentScale);
}

void ScrollRect::OnPointerDown(Vec2 p) {
    dragging_ = true;
    lastPointer_ = p;
    velocity_ = Vec2{0.0f};
    if (content) lastContent_ = content->canvasRect().min;
}

void ScrollRect::OnDrag(Vec2 p) {
    if (!dragging_) OnPointerDown(p);
    MoveContent(p - lastPointer_);
    lastPointer_ = p;
}

void ScrollRect::OnPointerUp(Vec2) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    Selectable::LateUpdate();
    if (!content) return;
    // Scroll views live in menus that pause the game, so they glide on real time.
    const float dt = Time::unscaledDeltaTime();
    if (dt <= 0.0f) return;
    const Vec2 position = content->canvasRect().min;
    if (dragging_) {
        // The speed of the last moments of the drag, so a finger that stops before letting go
        // does not fling the list.
        const Vec2 now = (position - lastContent_) / dt;
        velocity_ = glm::mix(velocity_, now, std::min(1.0f, dt * kSpeedFollowRate));
        lastContent_ = position;
        return;
    }
    velocity_ *= std::pow(decelerationRate, dt);
    if (glm::length(velocity_) < kStopSpeed) velocity_ = Vec2{0.0f};
    MoveContent(velocity_ * dt);
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 1.0f;
    const UiRect view = ViewRect();
    const UiRect rect = content->canvasRect();
    const float room = (rect.max.y - rect.min.y) - (view.max.y - view.min.y);
    if (room <= 0.0f) return 1.0f;
    return std::clamp((view.min.y - rect.min.y) / room, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
    if (!content || !vertical) return;
    const UiRect view = ViewRect();
    const UiRect rect = content->canvasRect();
    const float room = std::max(0.0f, (rect.max.y - rect.min.y) - (view.max.y - view.min.y));
    const float wantedMin = view.min.y - std::clamp(t, 0.0f, 1.0f) * room;
    MoveContent(Vec2{0.0f, wantedMin - rect.min.y});
}

}  // namespace medal
