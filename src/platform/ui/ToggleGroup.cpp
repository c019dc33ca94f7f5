/*
 * Tracks member toggles by pointer, without owning them, and switches the others off when one
 * comes on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace medal {

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end())
        toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &toggle), toggles_.end());
}

void ToggleGroup::OnDestroy() {
    // Iterates over a copy, because SetGroup calls Unregister, which erases from toggles_.
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) t->SetGroup(nullptr);
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Turning a toggle off does not call TurnedOn, so this cannot recurse.
    for (Toggle* other : toggles_)
        if (other != &toggle && other->isOn()) other->SetIsOn(false);
}

}  // namespace medal
