/*
 * Walks from an object up through its ancestors, and the first enabled group that forbids
 * interaction or ignores its parents settles the answer.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/GameObject.h"

namespace medal {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        // Checked after the group's own flag, so ignoring parents does not lift its own lock.
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

}  // namespace medal
