#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class ClunChance;
class GameObject;
class PocketSensor;
class Text;

// One pocket of the clun dish, beside the sensor that turns with the dish: what the pocket gives,
// its label, and whether it is open. A closed pocket shows the ball that sits in it and blocks it.
class ClunTrigger : public Component {
public:
    // The pocket kinds, valued by the prize of the medal pockets.
    enum class ClunOdds { _JPC = 0, _SJPC = 1, _25 = 25, _50 = 50, _75 = 75, _100 = 100 };

    ClunChance* clunChance = nullptr;
    PocketSensor* sensor = nullptr;  // holds closeBallObj, the ball that blocks the pocket
    Text* oddsText = nullptr;
    ClunOdds odds = ClunOdds::_25;
    int pocketNo = 0;
    Vec3 labelOffset{0.0f};    // where the label hangs over the pocket, in the dish's axes

    bool jackpotPocket() const { return odds == ClunOdds::_JPC || odds == ClunOdds::_SJPC; }

    // Writes the pocket's label for the lottery about to start.
    void OddsChange();
    // Opens or closes the pocket for the lottery about to start.
    void PocketUpdate();
    // A ball dropped into the pocket.
    void BallIn(GameObject& ball);

    // The label as the scene wrote it, which the jackpot pockets keep and the 100 pocket's colour.
    std::string sceneLabel;
    Color sceneColor{1.0f};
};

}  // namespace medal
