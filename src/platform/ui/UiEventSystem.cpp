/*
 * Turns the pointer state of each frame into callbacks on at most one pressed control. Process
 * works out the edges, then runs press, drag and release in that order, so a tap that begins and
 * ends within one frame still goes through all of them. Press picks the control by hit test, Drag
 * may hand the gesture to an enclosing control, and Release ends it and decides whether it was a
 * click. The state is static and holds raw pointers, so a control has to be passed to Forget
 * before it goes away.
 */
#include "platform/ui/UiEventSystem.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"

namespace medal {

namespace {

// The nearest control at or above `s` that follows drags, for a drag that starts on a button in
// a scroll view.
Selectable* DragHandlerAbove(Selectable& s) {
    const Transform* t = &s.transform();
    for (; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            auto* candidate = dynamic_cast<Selectable*>(c.get());
            if (candidate && candidate->HandlesDrag() && candidate->IsInteractable()) return candidate;
        }
        // Tested after the object's own components, so a drag handler on the canvas object is
        // still found, but the walk does not go past it.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

}  // namespace

UiRaycastHit UiEventSystem::Raycast(Vec2 canvasPoint) {
    const std::vector<Canvas*>& canvases = Canvas::Live();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (UiRaycastHit hit = (*it)->Raycast(canvasPoint)) return hit;
    return {};
}

void UiEventSystem::Process() {
    const bool held = Input::pointerHeld();
    const Vec2 p = Input::pointerPosition();
    const bool down = Input::pointerDown() || (held && !wasHeld_);
    const bool up = Input::pointerUp() || (!held && wasHeld_);
    wasHeld_ = held;
    if (down) Press(p);
    // The release frame drags too, so the control gets the last position before it is let go, and
    // a swipe that moves and lifts in one frame can still pass the threshold.
    if (pressed_ && (held || up)) Drag(p);
    if (up) Release(p);
}

void UiEventSystem::Press(Vec2 p) {
    const UiRaycastHit hit = Raycast(p);
    Selectable* target = hit.handler && hit.handler->IsInteractable() ? hit.handler : nullptr;
    if (selected_ && selected_ != target) {
        Selectable* previous = selected_;
        // Cleared before the callback, so OnDeselect runs with nothing selected. A press on empty
        // space or on a disabled control deselects as well.
        selected_ = nullptr;
        previous->OnDeselect();
    }
    pressed_ = target;
    selected_ = target;
    pressPoint_ = p;
    dragging_ = false;
    if (!target) return;
    target->pressed_ = true;
    target->OnPointerDown(p);
}

void UiEventSystem::Drag(Vec2 p) {
    // Measured from the press point, not from the last frame: two moves of 6 units the same way
    // make 12 and start a drag, while exactly 10 is still a press.
    if (!dragging_ && glm::length(p - pressPoint_) > kDragThreshold) {
        dragging_ = true;
        if (!pressed_->HandlesDrag()) {
            Selectable* taker = DragHandlerAbove(*pressed_);
            // The old control is cancelled, not released, and gets no click. The taker is pressed
            // at the original point, so its drag covers the whole movement. With no taker the
            // gesture ends here until the next press.
            pressed_->pressed_ = false;
            pressed_->OnCancel();
            pressed_ = taker;
            if (!pressed_) return;
            pressed_->pressed_ = true;
            pressed_->OnPointerDown(pressPoint_);
        }
    }
    if (dragging_) pressed_->OnDrag(p);
}

void UiEventSystem::Release(Vec2 p) {
    Selectable* target = pressed_;
    pressed_ = nullptr;
    if (!target) return;
    target->pressed_ = false;
    target->OnPointerUp(p);
    // Tested again where the pointer was let go: releasing away from the control gives it
    // OnPointerUp but no click.
    const UiRaycastHit hit = Raycast(p);
    // A drag that went to a scroll view is no click; a slider dragged and let go over itself is.
    if (hit.handler == target && target->IsInteractable() && (!dragging_ || target->HandlesDrag())) {
        lastClicked_ = target;
        ++clickCount_;
        target->OnClick();
    }
}

void UiEventSystem::Forget(const Selectable* s) {
    if (pressed_ == s) pressed_ = nullptr;
    if (selected_ == s) selected_ = nullptr;
    if (lastClicked_ == s) lastClicked_ = nullptr;
}

void UiEventSystem::Reset() {
    // clickCount_ is not reset, so a count noted earlier can still be compared with a later one.
    pressed_ = nullptr;
    selected_ = nullptr;
    lastClicked_ = nullptr;
    dragging_ = false;
    wasHeld_ = false;
}

}  // namespace medal
