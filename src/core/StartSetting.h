#pragma once
#include "platform/Component.h"

namespace medal {

class SubscribeUserName;

// Runs the start scene: fixes the frame rate, waits for the records, asks a new player for a
// name and fades to the title.
class StartSetting : public Component {
public:
    SubscribeUserName* subscribeUserName = nullptr;

    void Start() override;

private:
    Routine<> Setting();
};

}  // namespace medal
