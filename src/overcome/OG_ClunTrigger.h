#pragma once
#include "overcome/Odds.h"
#include "platform/Component.h"

namespace medal {

class OG_ClunMain;
class RushChance;

// A pocket of the clun's dish, for the lottery (`Clun`) or for the rush chance (`Rush`). Every
// pocket carries one of each; each answers only while its own chance runs.
class OG_ClunTrigger : public Component {
public:
    enum class TriggerType : int { Clun = 0, Rush = 1 };

    OG_ClunMain* clunMain = nullptr;
    RushChance* rushChance = nullptr;
    Odds odds = Odds::_X2;
    TriggerType triggerType = TriggerType::Clun;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

}  // namespace medal
