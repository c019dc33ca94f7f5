#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "pusher/jackpot/JPCOdds.h"

namespace medal {

class BingoChance;
class Camera;
class GameObject;
class JPCCenterUI;
class JPCTrigger;
class JPChanceUI;
class OrvelChance;
class ParticleEmitter;
class PusherMain;
class Rigidbody;
class StuckBallRescue;
class TextEffect;
class TurningDish;

// The jackpot chance: one lottery ball on a ring of twenty pockets that turns slowly about its
// vertical axis. The pocket the ball falls into pays the gold or the silver jackpot, 100 or 200
// medals, or leads into the bingo chance or the Orvel chance on the same ring. Every path ends
// in EndChance, which hands a won jackpot to the payout, saves and gives the table back.
class JPCMain : public Component {
public:
    using Odds = JPCOdds;
    static constexpr int POCKETS = 20;

    std::array<JPCTrigger*, POCKETS> jpcTriggers{};
    std::vector<GameObject*> closeCubeObjects;
    PusherMain* pusherMain = nullptr;
    JPCCenterUI* centerUI = nullptr;
    JPChanceUI* jpChanceUI = nullptr;
    BingoChance* bingoChance = nullptr;
    OrvelChance* orvelChance = nullptr;
    Rigidbody* ringBody = nullptr;
    GameObject* fieldObj = nullptr;      // the ring and its fence: out of the physics world between chances
    TurningDish* turningDish = nullptr;  // the engine's turn, at this ring's slow rates
    Rigidbody* ballBody = nullptr;
    StuckBallRescue* rescue = nullptr;   // serves the ball again when it is lost or lies still
    ParticleEmitter* jpEffect = nullptr;
    TextEffect* goldGlowText = nullptr;
    TextEffect* silverGlowText = nullptr;
    Camera* mainCamera = nullptr;        // the pocket labels are placed over the pockets it sees
    GameObject* chanceView = nullptr;    // the ring's labels and boards, shown while the camera is there
    LotteryType lotteryType = LotteryType::JPC;
    Vec3 startPos{0.0f};
    float rotSpeed = 1.0f;
    float time = 0.0f;          // seconds since the chance started or the last pocket entry
    float rotDirection = 1.0f;
    bool lotteryFlag = false;   // the ring turns

    Routine<> LotteryStart();
    Routine<> JPTrigger(Odds odds);
    Routine<> BingoTrigger();
    Routine<> OrvelTrigger();
    Routine<> MedalWinTrigger(Odds odds);
    Routine<> EndChance(bool getJPFlag);
    void ShootBall();
    void ResetBall();
    void CloseCubeEnabled(bool active);
    // The ring turns or stops.
    void SetTurning(bool turning);
    // A pocket took the lottery ball while the ring turned with the ball in play. A ball takes
    // one pocket per shot: the pocket that reports it first ends the shot, any later report of
    // the same shot is ignored, so no outcome starts twice.
    void PocketIn(JPCTrigger& pocket);
    // Whether a pocket that the ball reaches now starts an outcome.
    bool acceptsBall() const { return lotteryFlag && ballInPlay_; }
    // Every pocket starts a relabelling for `type`.
    void ChangeAllText(LotteryType type);
    void ResetAllPockets();

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    Routine<> FollowUpChance(LotteryType type);

    bool ballInPlay_ = false;
};

}  // namespace medal
