#pragma once

namespace medal {

class GameObject;
class Graphic;
class Selectable;

// The topmost graphic under a point and the control that answers for it (nullptr: a plain
// graphic that only blocks the touch).
struct UiRaycastHit {
    Graphic* graphic = nullptr;
    Selectable* handler = nullptr;
    explicit operator bool() const { return graphic != nullptr; }
};

}  // namespace medal
