#pragma once
#include <vector>

#include "platform/Component.h"

namespace medal {

class Toggle;

// Toggles of which exactly one is on (the medal designs): turning one on turns the others off,
// and the one that is on cannot be turned off by pressing it unless allowSwitchOff.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    void OnDestroy() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace medal
