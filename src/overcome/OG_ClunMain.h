#pragma once
#include <vector>

#include "overcome/Odds.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectHandle.h"
#include "platform/Routine.h"

namespace medal {

class GameObject;
class OvercomeMain;
class Rigidbody;
class RushChance;
class Transform;

// The overcome game's third stage: a pocket dish turning inside a ring that turns the other way.
// Its lottery launches the game's ball, every held ball and the weekday's extra balls, adds up
// what their pockets pay and hands over to the rush chance when its pocket was hit.
class OG_ClunMain : public Component {
public:
    static constexpr float FLOOR_Y = -50.0f;
    static constexpr float RESCUE_AFTER = 15.0f;  // seconds a clun ball may lie outside a pocket

    OvercomeMain* overcomeMain = nullptr;
    RushChance* rushChance = nullptr;
    GameObject* pocketEffect = nullptr;  // lit for a moment when a ball takes the rush pocket
    Rigidbody* clunBody = nullptr;
    Rigidbody* fieldBody = nullptr;
    Transform* clunShootTF = nullptr;
    std::vector<ObjectHandle> useClunBallList;
    Vec3 rotDirection_center{0.0f, -45.0f, 0.0f};
    Vec3 rotDirection_field{0.0f, 45.0f, 0.0f};
    Quat centerRot = kIdentityRotation;
    Quat fieldRot = kIdentityRotation;
    int ballCount = 0;
    int totalMultiplier = 0;
    float speed = 1.0f;
    float time = 0.0f;
    bool lotteryFlag = false;
    bool rushFlag = false;

    int launchedBalls() const { return launched_; }
    // The dish's pose is kept here and handed to its body as a kinematic target each step: the
    // body's own pose lags its target by a step, and a turn read back from it would be lost.
    void SetDishRotation(const Quat& rotation);
    void TurnDish(const Quat& step) { SetDishRotation(dishRotation_ * step); }
    const Quat& dishRotation() const { return dishRotation_; }

    void FixedUpdate() override;

    Routine<> StartClunLottery();
    void MultiplierTrigger(Odds odds);
    void RushTrigger();
    Routine<> SpeedUp(float speedUpTime);

    // A ball launched from the clun's launch point, re-dropped there when it lies outside a
    // pocket too long or falls off.
    GameObject& LaunchBall(float rescueAfter);

private:
    void DestroyClunBalls();
    Routine<> PocketEffectFlash();

    int launched_ = 0;
    Quat dishRotation_ = kIdentityRotation;
    Quat ringRotation_ = kIdentityRotation;
};

}  // namespace medal
