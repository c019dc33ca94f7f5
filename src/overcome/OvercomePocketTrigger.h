#pragma once
#include "overcome/Odds.h"
#include "platform/Component.h"

namespace medal {

class OvercomeMain;
class Text;

// A pocket of the first or second stage: a trigger on the stage's body that answers a game ball
// dropping in by the pocket's kind.
class OvercomePocketTrigger : public Component {
public:
    OvercomeMain* overcomeMain = nullptr;
    Odds odds = Odds::Out;
    Text* oddsText = nullptr;
    bool isAngleToCamera = false;
    int holdNo = 0;
    int holdOdds = 1;

    // A hold pocket whose place is taken takes no second ball.
    bool accepting() const;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace medal
