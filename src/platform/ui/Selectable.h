#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Graphic;

// Base of everything the pointer works: buttons, toggles, sliders, input fields, scroll views.
// The UI event system finds the topmost graphic under the pointer and hands the press to the
// nearest Selectable at or above it. A control that is not interactable (itself or through a
// canvas group) still catches the touch, so nothing behind it is pressed, but does nothing.
class Selectable : public Component {
public:
    bool interactable = true;
    // The graphic whose tint shows the pressed and disabled looks; defaults to the Graphic on the
    // same object.
    Graphic* targetGraphic = nullptr;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

    // Interactable here and in every canvas group above, and active and enabled.
    bool IsInteractable() const;

    // Pointer events, in canvas units. Only called while interactable.
    virtual void OnPointerDown(Vec2) {}
    virtual void OnPointerUp(Vec2) {}
    // Released over the same control it was pressed on, with no drag handed elsewhere.
    virtual void OnClick() {}
    // Controls that follow a drag (sliders, scroll views) say so; a drag that starts on a control
    // that does not goes to the nearest one above it that does.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnDrag(Vec2) {}
    // The press was taken over by a drag or the control went away.
    virtual void OnCancel() {}
    // Focus moved to another control (input fields stop editing).
    virtual void OnDeselect() {}

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    friend class UiEventSystem;
    bool pressed_ = false;
};

}  // namespace medal
