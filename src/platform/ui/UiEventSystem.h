#pragma once
#include "platform/Math.h"
#include "platform/ui/UiRaycastHit.h"

namespace medal {

class Selectable;

// Turns the pointer into presses, drags and clicks on the UI, once per frame (run by one canvas). Presses are found from the pointer's held state as well as its down/up
// edges, so a test that sets the pointer between frames is seen like a real touch.
class UiEventSystem {
public:
    // Movement, in design units, after which a press becomes a drag.
    static constexpr float kDragThreshold = 10.0f;

    static void Process();
    // The topmost graphic at `canvasPoint` over every live canvas, as a touch would find it.
    static UiRaycastHit Raycast(Vec2 canvasPoint);

    // Drops every reference to a control that is going away.
    static void Forget(const Selectable* s);
    static void Reset();

    // The last control a click was delivered to, and how many clicks were delivered so far.
    static Selectable* lastClicked() { return lastClicked_; }
    static long long clickCount() { return clickCount_; }

private:
    static void Press(Vec2 p);
    static void Drag(Vec2 p);
    static void Release(Vec2 p);

    static inline Selectable* pressed_ = nullptr;
    static inline Selectable* selected_ = nullptr;
    static inline Vec2 pressPoint_{0.0f};
    static inline bool dragging_ = false;
    static inline bool wasHeld_ = false;
    static inline Selectable* lastClicked_ = nullptr;
    static inline long long clickCount_ = 0;
};

}  // namespace medal
