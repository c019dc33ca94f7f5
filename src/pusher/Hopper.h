#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class BallRailRenderer;
class PusherMain;
class Rigidbody;
class Text;

// Pays what the table owes: medals two at a time every 0.15 s from its outlets, field balls one
// a second down the entry rail, while the player is at the table and no jackpot is paid out.
class Hopper : public Component {
public:
    static constexpr float MEDAL_INTERVAL = 0.15f;  // seconds between two pairs of medals
    static constexpr float BALL_INTERVAL = 1.0f;    // seconds between two balls
    static constexpr float PUSH_FORCE = 2.0f;       // along the outlet, through one physics step
    static constexpr float OUTLET_TILT = 5.0f;      // degrees about x: the outlets point a bit down

    std::vector<Vec3> createPos;  // at least two outlets
    PusherMain* pusherMain = nullptr;
    BallRailRenderer* ballRailRenderer = nullptr;
    Vec3 ballCreatePos{0.0f};
    Text* payoutText = nullptr;   // medals still owed, four digits
    Rigidbody* body = nullptr;    // the last medal paid
    std::array<int, 4> chars{};
    int i = 0;
    float medal_frame = MEDAL_INTERVAL;
    float ball_frame = BALL_INTERVAL;

    void Start() override;
    void Update() override;

private:
    void PayMedals();
    void PayBall();
    void ShowOwed();
};

}  // namespace medal
