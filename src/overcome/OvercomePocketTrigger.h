#pragma once
#include "overcome/Odds.h"
#include "platform/Component.h"

namespace medal {

class Camera;
class OvercomeMain;
class Text;

// A pocket of the first or second stage: a trigger on the stage's body that answers a game ball
// dropping in by the pocket's kind.
class OvercomePocketTrigger : public Component {
public:
    OvercomeMain* overcomeMain = nullptr;
    Odds odds = Odds::Out;
    Camera* mainCamera = nullptr;
    Text* oddsText = nullptr;  // the pocket's label, a screen text kept over the pocket
    bool isAngleToCamera = true;
    int holdNo = 0;
    int holdOdds = 1;

    // A hold pocket whose place is taken takes no second ball.
    bool accepting() const;

    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
