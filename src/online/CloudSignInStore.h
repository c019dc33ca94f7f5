#pragma once
#include "platform/Component.h"

namespace medal {

// Keeps the ranking sign-in in the player's settings for as long as the resident object lives,
// so the player keeps one id per installation, and lets the cloud client go of those settings
// before they are gone. Sits on the resident object, after SaveLoad.
class CloudSignInStore : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace medal
