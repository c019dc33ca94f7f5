#pragma once
#include <functional>

#include "platform/tween/Tween.h"

namespace medal {

class GameObject;

// How the front end's windows come and go: opened by activating them at scale 0 and growing
// them to 1 over 0.1 s, closed by shrinking them back to 0, ease Linear. Windows of the pause
// menu pass realTime, so they still move while the game stands at time scale 0.
class WindowTween {
public:
    static constexpr float DURATION = 0.1f;  // seconds

    // Activates the window at scale 0 and grows it; `done` runs when it has reached full size.
    static Tween Open(GameObject& window, bool realTime, std::function<void()> done = {});
    // Shrinks the window to 0; `done` runs at the end (the window stays active: callers
    // deactivate it where the steps say so).
    static Tween Close(GameObject& window, bool realTime, std::function<void()> done = {});
};

}  // namespace medal
