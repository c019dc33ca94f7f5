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
    // The render size of this screen: at most 1024 pixels tall, the width scaled alike. A run
    // started past the start scene asks for it once the screen's size is known.
    static void ApplyRenderResolution();

private:
    Routine<> Setting();
};

}  // namespace medal
