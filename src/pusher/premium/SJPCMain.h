#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/premium/SJPCOdds.h"
#include "pusher/premium/SuperJackpotLayout.h"

namespace medal {

class Camera;
class GameObject;
class JPChanceUI;
class ParticleEmitter;
class PusherMain;
class Rigidbody;
class SJPCTrigger;
class StuckBallRescue;
class Text;
class TextEffect;
class TurningDish;

// The super jackpot chance: two rings turning against each other. The lottery ball first drops
// into a pocket of the outer ring, which sets a multiplier of 1 to 4 and kicks the ball on to the
// inner ring; the inner pocket it drops into pays the super jackpot pool or a medal win, times the
// multiplier, and a medal win feeds the pool. Every outcome ends in EndChance, which hands a won
// jackpot to the payout, saves and gives the table back.
class SJPCMain : public Component {
public:
    using Odds = SJPCOdds;
    static constexpr int OUTER_POCKETS = SuperJackpotLayout::OUTER_POCKETS;
    static constexpr int INNER_POCKETS = SuperJackpotLayout::INNER_POCKETS;

    std::array<SJPCTrigger*, OUTER_POCKETS> sjpcTriggers_outSide{};
    std::array<SJPCTrigger*, INNER_POCKETS> sjpcTriggers_inSide{};
    std::vector<GameObject*> closeCubeObjects;
    PusherMain* pusherMain = nullptr;
    JPChanceUI* jpChanceUI = nullptr;
    Rigidbody* ringBody1 = nullptr;       // the outer ring
    Rigidbody* ringBody2 = nullptr;       // the inner ring
    TurningDish* outRing = nullptr;       // the engine's turn of each ring, at its own rates
    TurningDish* inRing = nullptr;
    GameObject* fieldObj = nullptr;       // both rings and the fence: out of the physics world between chances
    Rigidbody* ballBody = nullptr;
    StuckBallRescue* rescue = nullptr;    // serves the ball again when it is lost or lies still
    ParticleEmitter* jpEffect = nullptr;
    Text* multiText = nullptr;
    TextEffect* sjpValueText = nullptr;
    Camera* mainCamera = nullptr;         // the pocket labels are placed over the pockets it sees
    GameObject* chanceView = nullptr;     // the rings' labels and values, shown while the camera is there
    Vec3 startPos{0.0f};                  // where the ball is served on the outer ring
    Vec3 innerStartPos{0.0f};             // and on the inner ring, once a multiplier has passed it on
    float rotSpeed = 1.0f;
    float time = 0.0f;         // seconds of running, set back by a multiplier pocket
    int multiplier = 1;
    bool lotteryFlag = false;  // the rings turn and the pockets take the ball

    Routine<> LotteryStart();
    Routine<> MulriTrigger(Odds odds);
    Routine<> JPTrigger();
    Routine<> MedalWinTrigger(Odds odds);
    Routine<> EndChance();
    void ShootBall();
    void ResetBall();
    // A pocket took the lottery ball. A ball takes one pocket per stage: an outer pocket passes it
    // on, an inner one ends the shot; any later report of an ended shot is ignored.
    void PocketIn(SJPCTrigger& pocket);
    // Whether a pocket that the ball reaches now takes it: not while a multiplier hands it over.
    bool acceptsBall() const { return lotteryFlag && ballInPlay_ && !handingOver_; }
    // The multiplier label's colour for `multi` (1 to 4).
    static Color MultiplierColor(int multi);

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void SetTurning(bool turning);
    void ShowPoolOnOffer();
    // Sends the ball from where it lies, up and in, onto the inner ring's slope.
    void KickToInnerRing();

    bool ballInPlay_ = false;
    bool handingOver_ = false;
};

}  // namespace medal
