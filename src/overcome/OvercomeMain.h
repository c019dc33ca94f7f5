#pragma once
#include <vector>

#include "overcome/Odds.h"
#include "overcome/OvercomeTally.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectHandle.h"
#include "platform/Prefab.h"
#include "platform/Routine.h"
#include "platform/tween/AnimationCurve.h"

namespace medal {

class GameObject;
class OG_CameraMove;
class OG_ClunMain;
class OG_UI;
class RankingUploader;
class Rigidbody;

// The overcome game's director: slides the first stage and sways the second every physics step,
// takes the stake, shoots the ball, answers the stages' pockets, keeps the held balls, pays the
// win and keeps the records.
class OvercomeMain : public Component {
public:
    using Odds = medal::Odds;

    OG_CameraMove* cameraMove = nullptr;
    OG_ClunMain* clunMain = nullptr;
    OG_UI* og_UI = nullptr;
    RankingUploader* rankingUploader = nullptr;  // puts a game of x30 or more into the ranking
    Prefab ballBody;          // the ball: a physics ball tagged "LotteryBall", built at the shooting point
    Vec3 shootPoint{0.0f};
    std::vector<Vec3> holdPlaces;  // where each hold pocket's ball rests, in the first stage's axes
    Rigidbody* _1stPocketBody = nullptr;
    AnimationCurve _1stAnimCurve;
    float slideRange = 0.24f;
    Vec3 _1stPocketVec{0.0f};
    float _1stPocketPos = 0.0f;
    Rigidbody* _2ndFieldBody = nullptr;
    float _2ndFieldRot = 0.0f;
    std::vector<ObjectHandle> holdBallList;
    ObjectHandle useBall;
    int totalBet = 10;
    int multiplier = 0;
    int totalWin = 0;
    bool gameFlag = false;
    int outCount = 0;

    // What the scene has played, for the autoplay report.
    OvercomeTally tally;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // The bet is taken: plays a game. False (no game) while one runs.
    bool PaidGameStart(int bet);
    Routine<> GameStart();
    Routine<> GameEnd(bool adFlg);
    Routine<> OutTrigger();
    Routine<> HoldTrigger(int no, int odds);
    Routine<> NextTrigger(Odds odds);
    Routine<> MultiplierTrigger(Odds odds);
    void AddMultiplier(int value);
    void BallShoot();
    int heldBalls() const;
    // The ball that is a copy of the template, made at `at` in the world.
    GameObject& MakeBall(const Vec3& at);
    // The app closes in a game: the stake is gone, the win so far is paid.
    void SettleOnQuit();

private:
    Routine<> SceneStart();
    void PayWin();
    void CountPocket(Odds odds);
    void Untag(GameObject* ball);

    bool secondStage_ = false;  // the running game's ball went on to the second stage
    bool paid_ = true;  // the running game's win has been paid
    double gameStartedAt_ = 0.0;
};

}  // namespace medal
