/*
 * Resolves UI rectangles by walking up the parents to a canvas or the root, then placing the
 * objects one inside another on the way back down. Nothing is cached, so a query costs the depth
 * of the hierarchy but reflects moved or resized parents at once.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Letterbox.h"

namespace medal {

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition); }

void RectTransform::SetAnchoredPosition(Vec2 p) {
    transform().localPosition.x = p.x;
    transform().localPosition.y = p.y;
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin = Vec2{0.0f};
    anchorMax = Vec2{1.0f};
    sizeDelta = Vec2{-(left + right), -(bottom + top)};
    // With left 10, right 30 and a centred pivot, sizeDelta.x is -40 and the position is 10 - 0.5
    // * 40 = -10, which puts the left edge 10 inside the parent.
    SetAnchoredPosition(Vec2{left, bottom} - pivot * Vec2{left + right, bottom + top});
}

UiPlacement RectTransform::CanvasRoot() {
    return UiPlacement{Vec2{0.0f}, Vec2{1.0f}, UiRect{Vec2{0.0f}, Letterbox::kDesignSize}};
}

UiPlacement RectTransform::Place(const GameObject& object, const UiPlacement& parent) {
    const Transform& t = object.transform();
    UiPlacement p;
    Vec2 pivotPos{t.localPosition};
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) {
        const Vec2 parentSize = parent.local.size();
        const Vec2 aMin = parent.local.min + rt->anchorMin * parentSize;
        const Vec2 aMax = parent.local.min + rt->anchorMax * parentSize;
        const Vec2 size = (aMax - aMin) + rt->sizeDelta;
        pivotPos += aMin + (aMax - aMin) * rt->pivot;
        // The local rectangle has its origin at the pivot: size 100 with pivot 0.25 spans -25 to
        // 75.
        p.local = UiRect{-rt->pivot * size, (Vec2{1.0f} - rt->pivot) * size};
    } else {
        p.local = parent.local;
    }
    p.origin = parent.ToCanvas(pivotPos);
    p.scale = parent.scale * Vec2(t.localScale);
    return p;
}

UiPlacement RectTransform::Placement(const GameObject& object) {
    // A canvas ends the walk, so its own transform and everything above it are ignored.
    if (object.GetComponent<Canvas>()) return CanvasRoot();
    const Transform* parent = object.transform().parent();
    const UiPlacement above = parent ? Placement(parent->gameObject()) : CanvasRoot();
    return Place(object, above);
}

}  // namespace medal
