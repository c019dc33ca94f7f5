#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace medal {

// A part of the screen that reports being pressed and let go, for controls that act while a
// finger stays down. A finger that slides across it keeps it held.
class TouchArea : public Selectable {
public:
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    void OnPointerDown(Vec2) override { onPointerDown.Invoke(); }
    void OnPointerUp(Vec2) override { onPointerUp.Invoke(); }
    void OnCancel() override { onPointerUp.Invoke(); }
    bool HandlesDrag() const override { return true; }
};

}  // namespace medal
