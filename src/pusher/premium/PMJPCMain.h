#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Camera;
class CanvasGroup;
class Collider;
class GameObject;
class Image;
class PMJPCTrigger;
class ParticleEmitter;
class PusherMain;
class Rigidbody;
class StuckBallRescue;
class Text;
class TextEffect;
class TurningDish;

// The premium jackpot chance: the highest lottery of the table, played with a stock of shots.
// The ball circles on a turning ring again and again (a lift and a return chute bring it back
// from every pocket), and every pocket adds to a running total: medal pockets use a shot, the
// PLUS2 pocket gives one, and jackpot pockets climb a three-step ladder. When the shots are used
// up, or the total reaches its cap, the total is paid: as the premium jackpot if the ladder was
// climbed, otherwise as a medal win. This object carries the return zone, the trigger on the
// chute that opens the pockets to the ball again.
class PMJPCMain : public Component {
public:
    enum class Odds { JP = 0, PLUS2 = 1, _10 = 10, _50 = 50, _100 = 100 };
    static constexpr int MAX_WIN = 99999;
    static constexpr int STEPS = 3;

    std::array<Image*, STEPS> jpStepImages{};
    std::array<ParticleEmitter*, STEPS> stepEffects{};
    std::vector<PMJPCTrigger*> pmjpcTriggers;
    PusherMain* pusherMain = nullptr;
    Rigidbody* ringBody = nullptr;
    GameObject* fieldObj = nullptr;      // the ring, its fence and the chute: out of the physics world between chances
    TurningDish* turningDish = nullptr;  // the engine's turn, at this ring's rates
    Collider* returnZone = nullptr;      // this object's trigger
    Rigidbody* ballBody = nullptr;
    StuckBallRescue* rescue = nullptr;   // serves a ball that jumped off again
    CanvasGroup* canvasGroup = nullptr;  // the panel: ladder, total, value
    ParticleEmitter* jpEffect = nullptr;
    Text* totalWinText = nullptr;
    Text* jpValueText = nullptr;
    TextEffect* ballCountText = nullptr;
    Camera* mainCamera = nullptr;        // the pocket labels are placed over the pockets it sees
    GameObject* chanceView = nullptr;    // the labels and the panel, shown while the camera is here
    Vec3 startPos{0.0f};                 // where the lift lets the ball out onto the return chute
    int numberOfTimes = 0;
    float time = 0.0f;          // seconds since the last pocket entry or serve
    bool triggerFlag = false;   // the pockets accept the ball
    int jpStep = 0;
    int totalWin = 0;
    int ballCount = 4;
    float speed = 1.0f;
    bool lotteryFlag = false;   // the ring turns
    bool endFlag = false;

    Routine<> LotteryStart();
    Routine<> JPTrigger();
    Routine<> BallPlusTrigger();
    Routine<> MedalWinTrigger(Odds odds);
    Routine<> EndChance();
    // Lights ladder step `step` (1 to 3): it stamps in and then blinks.
    Routine<> StepAnimationPlay(int step);
    void BallCountAnimationPlay();
    void ResetBall();
    // A pocket took the ball; the pocket has checked the ball's tag.
    void PocketIn(PMJPCTrigger& pocket);
    // The ball lies still in a pocket: the lift takes it up to the return chute.
    void BallAtRest();
    // The total the panel shows now; it counts up to totalWin.
    int shownWin() const { return shownWin_; }

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    // Takes the total to `target`, capped, at once; the panel counts up to it.
    void AddToTotal(int target);
    // The shots are used up or the cap is reached: the ring stops, no pocket counts any more,
    // and what the chance pays is decided and saved.
    void Finish(bool lastShot);
    void CountUp();
    void StartEndOnce();

    int shownWin_ = 0;
    bool ballInPlay_ = false;
    bool endStarted_ = false;
};

}  // namespace medal
