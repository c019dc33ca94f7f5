#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Sequence.h"

namespace medal {

class Camera;
class ClunTrigger;
class PusherMain;
class Rigidbody;
class SJPCStep;
class TextEffect;

// The clun chance: a dish of eight pockets turning about its vertical axis, now faster, now the
// other way, onto which a lottery ball drops. The pocket it falls into pays medals, reopens the
// pockets and leads into the jackpot chance, or collects a step towards the super jackpot
// chance; in fever mode every clun chance is a round of the fever.
class ClunChance : public Component {
public:
    static constexpr int POCKETS = 8;
    static constexpr float LOST_BELOW = -100.0f;  // a ball that fell off the dish is dropped again
    static constexpr float REST_SECONDS = 15.0f;  // a ball at rest outside a pocket is dropped again
    static constexpr float SPEED_CHANGE_AFTER = 30.0f;

    std::array<ClunTrigger*, POCKETS> clunTriggers{};
    PusherMain* pusherMain = nullptr;
    SJPCStep* sJPCStep = nullptr;
    Rigidbody* fieldBody = nullptr;
    Rigidbody* ballBody = nullptr;
    TextEffect* winupText = nullptr;
    Sequence speedUpSequence;
    Vec3 startPos{0.0f};
    Vec3 rotDirection{0.0f, -40.0f, 0.0f};
    Quat rot = kIdentityRotation;
    bool lotteryFlag = false;
    bool sjpcFlag = false;
    bool feverFlag = false;
    float rotSpeed = 1.0f;
    float time = 0.0f;
    Camera* mainCamera = nullptr;        // the pocket labels are placed over the pockets it sees
    float restTime = 0.0f;               // seconds the ball has lain still outside a pocket

    Routine<> StartLottery();
    void ResetBall();
    // A pocket took the ball: its outcome runs.
    void PocketIn(ClunTrigger& pocket);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void SpeedChange();
    bool AllMedalPocketsClosed() const;
    void FollowDish();
    void WatchBall();
    void DropBall();
    void ShowWin(const char* text, const Color& color, bool superFont);
    Routine<> JackpotOutcome(ClunTrigger& pocket);
    Routine<> MedalOutcome(ClunTrigger& pocket, int medals);
    Routine<> SJPCOutcome();
    Routine<> FeverEndOutcome();
    Routine<> EndLottery();

    Vec3 lastBallInDish_{0.0f};
};

}  // namespace medal
