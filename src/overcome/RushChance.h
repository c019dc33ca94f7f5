#pragma once
#include "overcome/Odds.h"
#include "platform/Component.h"
#include "platform/ObjectHandle.h"
#include "platform/Routine.h"

namespace medal {

class Button;
class GameObject;
class OG_ClunMain;
class RushChanceRewardAd;
class Text;

// The rush chance on the clun's dish: nails set on it and a single ball, each pocket it takes
// adds a multiplier and one repeat, until the out pocket or the cap ends it. A rush that ends
// after at most two repeats may be continued once for a rewarded video.
class RushChance : public Component {
public:
    static constexpr float TIMEOUT_SECONDS = 60.0f;  // without a pocket, the ball is put back

    OG_ClunMain* clunMain = nullptr;
    RushChanceRewardAd* rushChanceRewardAd = nullptr;
    GameObject* nailObj = nullptr;
    GameObject* backEffect = nullptr;
    GameObject* infoWindowRectTF = nullptr;
    Button* rushStartButton = nullptr;
    Text* chanceMessageText = nullptr;  // the "RUSH CHANCE" banner
    ObjectHandle useBallObj;
    RoutineHandle colorEnumerator;
    int repeatedEvents = 0;
    int totalMultiplier = 0;
    float speed = 1.0f;
    float time = 0.0f;
    float timeoutTime = 0.0f;
    bool lotteryFlag = false;
    bool triggerFlag = false;
    bool continueFlag = true;

    void Start() override;
    void FixedUpdate() override;

    Routine<> StartRushChance();
    Routine<> EndRushChance();
    Routine<> MultiplierTrigger(Odds odds);
    Routine<> OutTrigger();
    Routine<> ColorAnimation();
    Routine<> SpeedUp(float speedUpTime);
    void StartButtonPush();

private:
    Routine<> TurnDishTo(float yDegrees);
    void PutBallBack();
};

}  // namespace medal
