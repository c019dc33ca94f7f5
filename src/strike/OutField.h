#pragma once
#include "platform/Component.h"

namespace medal {

class Collider;
class StrikeMain;

// The out field behind the out blocks: a ball that reaches it is lost.
class OutField : public Component {
public:
    StrikeMain* strikeMain = nullptr;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
