#pragma once
#include "platform/Component.h"
#include "strike/StrikeOdds.h"

namespace medal {

class Camera;
class Collider;
class StrikeClun;
class Text;

// A pocket of a strike clun's dish: a trigger that turns with the dish. It takes one ball and then
// no other until the outcome it started is over.
class StrikeClunTrigger : public Component {
public:
    StrikeClun* strikeClun = nullptr;
    Text* oddsText = nullptr;  // the pocket's label, kept over the pocket on the screen
    ClunOdds odds = ClunOdds::WIN25;
    int pocketNo = 0;  // round the dish
    bool triggerFlag = true;
    Camera* mainCamera = nullptr;

    void OddsTextChange();

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
