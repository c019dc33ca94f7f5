#pragma once
#include "platform/Component.h"

namespace medal {

class StrikeMain;
struct Collision;

// On the nails: a ball that touches one is still in play, so the time-out starts again.
class StrikeNailSE : public Component {
public:
    StrikeMain* strikeMain = nullptr;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace medal
