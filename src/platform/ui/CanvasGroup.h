#pragma once
#include "platform/Component.h"

namespace medal {

class GameObject;

// Fades and locks a whole part of a canvas: alpha multiplies everything below it, a group that is
// not interactable disables every control below it, and one that does not block raycasts lets
// touches fall through to what lies behind. Nested groups combine unless one ignores its parents.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups at and above `object` leave its controls usable.
    static bool AllowsInteraction(const GameObject& object);
};

}  // namespace medal
