#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectHandle.h"
#include "platform/Prefab.h"
#include "strike/StrikeLayout.h"
#include "strike/StrikeOdds.h"
#include "strike/StrikeTally.h"

namespace medal {

class GameObject;
class Material;
class OutBlock;
class ParticleEmitter;
class RankingUploader;
class Rigidbody;
class StrikeClun;
class StrikeGameRewardAd;
class StrikeUI;

// The strike game's director: the stake, the ball launches one a second, the turntable and nail
// anchor turned every physics step, the bumper count and the bonus route, the out blocks' time-out
// and invincibility, the win and its ceiling, game start and game end with the records.
class StrikeMain : public Component {
public:
    using BonusType = medal::BonusType;
    using ClunOdds = medal::ClunOdds;

    struct OutBlockGroup {
        std::array<OutBlock*, kStrikeBlocksPerGroup> outBlocks{};
    };

    static constexpr int BASIS_ODDS = 50;  // medals per bet level
    static constexpr int MAX_WIN = 25000;  // ceiling of totalWin, in bet-level-1 units
    static constexpr int BONUS_ROUTE_HITS = 30;
    static constexpr int RED_BONUS_START = 250;
    static constexpr int RED_BONUS_STEP = 50;
    static constexpr int RED_BONUS_MAX = 5000;
    static constexpr int BLUE_BONUS_START = 150;
    static constexpr int BLUE_BONUS_MAX = 3000;
    static constexpr int BUMPER_ODDS_CAP = 999;
    static constexpr float TIME_OUT_SECONDS = 30.0f;
    static constexpr float START_INVINCIBLE_SECONDS = 10.0f;

    std::array<OutBlockGroup, kStrikeBlockGroups> outBlockGroups{};
    std::array<GameObject*, 2> bonusBlockObjects{};
    std::array<ParticleEmitter*, 2> bonusBlockEffects{};
    std::array<ParticleEmitter*, kStrikeBlockGroups> blockRecoverEffects{};
    std::vector<ObjectHandle> useBallList;  // the balls in play, in launch order
    StrikeUI* strikeUI = nullptr;
    StrikeClun* strikeRedClun = nullptr;
    StrikeClun* strikeBlueClun = nullptr;
    StrikeGameRewardAd* strikeGameRewardAd = nullptr;
    RankingUploader* rankingUploader = nullptr;  // puts a win above 9 stakes into the ranking
    Rigidbody* turntableBody = nullptr;
    Rigidbody* nailAnchorBody = nullptr;
    Rigidbody* ballBody = nullptr;  // the inactive template: where and which way balls are launched
    Prefab ballPrefab;              // builds a ball like ballBody's
    std::shared_ptr<Material> redMaterial, blueMaterial, whiteMaterial;
    Vec3 turntableDirection{0.0f, 360.0f, 0.0f};
    Vec3 nailDirection{0.0f, -60.0f, 0.0f};
    Quat rot1 = kIdentityRotation;
    Quat rot2 = kIdentityRotation;
    RoutineHandle colorEnumerator;

    int totalWin = 0;
    int redBonus = RED_BONUS_START;
    int blueBonus = BLUE_BONUS_START;
    int bumperOdds = 1;
    int bumperHitCount = 0;
    int betLV = 1;
    int stockBallCount = 0;
    int bonusTryCount = 0;
    float breakTime = 0.0f;
    float timeOut = 0.0f;
    float invincibleTime = 0.0f;
    bool gameFlag = false;
    int adCount = 4;
    bool bonusOpened = false;

    StrikeTally tally;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    Routine<> GameStart();
    Routine<> GameEnd();
    Routine<> OpenBonusRoute();
    Routine<> ShotBall();
    Routine<> ColorAnimation();
    void AddWin(int value);
    void BumperHitCountUP();

    // The outcome effects of the clun pockets that are not bonuses (the screen's win animations
    // apply them as they start).
    void RecoverBlocks();
    void AddStockBall() { ++stockBallCount; }
    void BumperOddsUP();
    void RaiseRedBonus();
    // Every out block back whole, group by group.
    void ResetAllBlocks(bool withEffects);
    void RefreshBlockMaterials();

    // The measured stretches of each ball's roll (see StrikeSegment): a stretch begins at a launch,
    // takes the ball's bumper hits and ends where the ball goes; the route's opening splits it.
    void SegmentBegin(GameObject& ball);
    void SegmentHit(GameObject& ball);
    void SegmentEnd(GameObject& ball, StrikeSegment::End end);

    // True while GameEnd runs: from the game's end to the bet controls coming back.
    bool ending() const { return ending_; }
    int stake() const { return betLV * BASIS_ODDS; }
    int liveBallCount() const;
    // The app closes during a game: the stake is gone, the win so far is paid.
    void SettleOnQuit();
    // Scene bodies, for the report of what leaks between games.
    int physicsBodies() const;

private:
    Routine<> SceneStart();
    void DestroyBalls();
    void SetFrameHue(float hue, float intensity);

    struct LiveSegment {
        ObjectHandle ball;
        StrikeSegment segment;
    };
    LiveSegment* FindSegment(GameObject& ball);
    void SplitSegmentsAtRouteOpening();

    bool ending_ = false;
    std::vector<LiveSegment> liveSegments_;
    double gameStartedAt_ = 0.0;
};

}  // namespace medal
