/*
 * Runs a game from stake to payout. GameStart resets the counters and sets gameFlag, which wakes
 * the ShotBall loop; bumper hits and clun outcomes then raise totalWin, and Update watches for
 * stuck balls, the win ceiling and the last ball. GameEnd pays, saves and brings the bet controls
 * back. Most of the play stops while StrikeClun's shared flag is set, so a clun visit costs the
 * other balls no time. Beside the game, a list of live segments follows each ball's roll and feeds
 * the tally.
 */
#include "strike/StrikeMain.h"

#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/MenuBanner.h"
#include "online/RankingUploader.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleEmitter.h"
#include "strike/OutBlock.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeGameRewardAd.h"
#include "strike/StrikeUI.h"

namespace medal {

namespace {
constexpr float kLaunchSpeed = 0.3f;       // velocity change along the template's backward axis
constexpr float kLaunchEverySeconds = 1.0f;
constexpr float kEndWaitSeconds = 3.0f;
constexpr float kLostBelowY = -100.0f;
constexpr int kBallFeverBalls = 2;         // more balls than this in play at once grant the achievement
constexpr int kFeverRatio = 30;            // a win of this many stakes grants the strike fever
constexpr int kUploadRatio = 9;            // a win above this many stakes goes to the ranking
constexpr int kInterstitialEvery = 4;      // games with an opened bonus route between two adverts
constexpr float kHueCycleSeconds = 5.0f;
constexpr int kRichPlayer = 999999;
constexpr int kLongPlay = 35999;           // seconds played: ten hours
constexpr int kBlockRecoverBurst = 40;
constexpr int kBonusBlockBurst = 60;

// Both limits are exclusive: 1000000 medals or 36000 seconds is the first value that counts.
void GrantWalletAndPlayTime(const MyData& data) {
    if (data.haveMedal > kRichPlayer) AchievementManager::I()->GetAchievement(Achievement::大富豪);
    if (data.playTime > kLongPlay) AchievementManager::I()->GetAchievement(Achievement::まだ遊び足りない);
}
}  // namespace

void StrikeMain::Start() {
    // The banner keeps the way back to the title shut while a game runs, and settles a game
    // still running when the window closes.
    if (MenuBanner* banner = MenuBanner::I()) {
        // Both callbacks hold a pointer to this object, so OnDestroy has to take them off again.
        banner->sideGame = {[this] { return gameFlag || ending_; }, [this] { SettleOnQuit(); }};
    }
    StrikeClun::ResetClunFlag();
    StartRoutine(SceneStart());
}

void StrikeMain::OnDestroy() {
    if (MenuBanner* banner = MenuBanner::I()) banner->sideGame = {};
    StrikeClun::ResetClunFlag();
}

Routine<> StrikeMain::SceneStart() {
    // One launcher serves every game of this visit; it sleeps while no game runs or the stock is
    // empty.
    StartRoutine(ShotBall());
    SoundManager::I()->BGM_Play(BGM_Code::ストライクメイン1);
    co_await WaitWhile([] { return FadeManager::I()->fadeFlag; });
    AchievementManager::I()->GetAchievement(Achievement::カルミナードへようこそ);
    GrantWalletAndPlayTime(SaveLoad::I()->mydata);
}

void StrikeMain::FixedUpdate() {
    if (StrikeClun::ClunFlag()) return;
    const float step = Time::fixedDeltaTime();
    // At a step of 0.01 s the turntable turns 7.2 to 8 degrees, and the nail anchor below 0.35 to
    // 0.45 degrees the other way.
    turntableDirection.y = Random::Range(720.0f, 800.0f);
    rot1 = EulerToQuat(turntableDirection * step);
    turntableBody->MoveRotation(turntableBody->rotation() * rot1);
    nailDirection.y = Random::Range(-45.0f, -35.0f);
    rot2 = EulerToQuat(nailDirection * step);
    nailAnchorBody->MoveRotation(nailAnchorBody->rotation() * rot2);
}

void StrikeMain::Update() {
    const float dt = Time::deltaTime();
    if (breakTime < 1.0f) breakTime += dt;
    // A clun visit freezes all that follows: the time-out, the invincibility, the win ceiling and
    // the check for the game's end.
    if (!gameFlag || StrikeClun::ClunFlag()) return;
    timeOut += dt;
    if (invincibleTime > 0.0f) {
        invincibleTime -= dt;
        if (invincibleTime < 0.0f) {
            RefreshBlockMaterials();
            SoundManager::I()->SE_Play(SE_Code::無敵終了, 1.0f);
        }
    }
    if (timeOut > TIME_OUT_SECONDS) {
        // A ball that touches nothing that counts for so long is stuck: it goes back to the stock.
        for (ObjectHandle& ball : useBallList) {
            if (GameObject* object = ball.get()) {
                SegmentEnd(*object, StrikeSegment::End::TimedOut);
                object->scene().Destroy(*object);
                // With these balls back in the stock, the end check below does not close the game.
                ++stockBallCount;
                ++tally.ballsTimedOut;
            }
        }
        timeOut = 0.0f;
    }
    if (liveBallCount() > kBallFeverBalls) AchievementManager::I()->GetAchievement(Achievement::ボールフィーバー);
    if (totalWin >= MAX_WIN) {
        gameFlag = false;
        stockBallCount = 0;
        DestroyBalls();
        ++tally.maxWins;
        strikeUI->StartRoutine(strikeUI->MaxWinAnimation());
        return;
    }
    for (ObjectHandle& ball : useBallList) {
        GameObject* object = ball.get();
        if (!object) continue;
        Rigidbody* body = object->GetComponent<Rigidbody>();
        if (body->position().y < kLostBelowY) {
            // The ball keeps its place in the list and its running segment; it only starts again
            // from the launch position without the speed of its fall.
            body->SetVelocity(Vec3{0.0f});
            body->SetAngularVelocity(Vec3{0.0f});
            object->transform().SetPosition(ballBody->transform().position());
        }
    }
    for (auto it = useBallList.begin(); it != useBallList.end(); ++it) {
        // Erasing invalidates the iterator, so the loop is left after the first emptied handle.
        // The game ends only if that was the last ball and the stock is empty too.
        if (*it) continue;
        useBallList.erase(it);  // one gone ball a frame
        if (useBallList.empty() && stockBallCount <= 0) StartRoutine(GameEnd());
        break;
    }
}

Routine<> StrikeMain::ShotBall() {
    const WaitSeconds launchWait(kLaunchEverySeconds);
    while (true) {
        co_await WaitUntil([this] { return gameFlag && stockBallCount > 0; });
        co_await launchWait;
        co_await WaitWhile([] { return StrikeClun::ClunFlag(); });
        // The game may have ended during the waits (the max win ends it at once): then no ball
        // leaves the stock, so none rolls into the next game.
        if (!gameFlag || stockBallCount <= 0) continue;
        GameObject& ball = gameObject().scene().Instantiate(ballPrefab);
        ball.transform().SetPosition(ballBody->transform().position());
        ball.transform().SetRotation(kIdentityRotation);
        ball.SetActive(true);
        ball.GetComponent<Rigidbody>()->AddForce(-ballBody->transform().forward() * kLaunchSpeed, ForceMode::VelocityChange);
        useBallList.push_back(ObjectHandle(ball));
        SegmentBegin(ball);
        --stockBallCount;
        ++tally.ballsLaunched;
        SoundManager::I()->SE_Play(SE_Code::ボール発射, 1.0f);
    }
}

// Set betLV before this runs: the pocket labels, the stake and the saved level all read it.
Routine<> StrikeMain::GameStart() {
    // Whatever is left of an earlier game goes first: no ball of it plays into this one.
    DestroyBalls();
    totalWin = 0;
    redBonus = RED_BONUS_START;
    blueBonus = BLUE_BONUS_START;
    bumperOdds = 1;
    bumperHitCount = 0;
    stockBallCount = DaylyEvent::I()->Bonus().strikeStockBalls;
    bonusTryCount = 0;
    invincibleTime = START_INVINCIBLE_SECONDS;
    timeOut = 0.0f;
    gameFlag = true;
    bonusOpened = false;
    strikeRedClun->OddsTextChange();
    strikeBlueClun->OddsTextChange();
    strikeUI->ShowGameStart();
    if (strikeGameRewardAd->RewardCount() > 0) ++stockBallCount;
    ResetAllBlocks(false);
    for (GameObject* block : bonusBlockObjects) block->SetActive(true);
    SaveLoad& save = *SaveLoad::I();
    save.wallet.Pay(WalletReason::SideGameStake, stake());
    save.strikeData.betLV = betLV;
    gameStartedAt_ = Time::time();
    tally.bodiesLastStart = physicsBodies();
    if (tally.bodiesFirstStart < 0) tally.bodiesFirstStart = tally.bodiesLastStart;
    co_await NextFrame();
}

// totalWin is counted for bet level 1 and multiplied by betLV only at the payout. A win of 27 on
// top of 24990 is cut to 25000, which Update then takes as the max win.
void StrikeMain::AddWin(int value) {
    totalWin += value;
    if (totalWin > MAX_WIN) totalWin = MAX_WIN;
    strikeUI->ShowTotalWin();
}

// Every third hit pays bumperOdds, so at odds of 9 the hits 3 and 6 pay 9 each. Hit 30 shows 0
// hits left, opens the route and pays as well. From hit 31 on, each hit also adds 1 to blueBonus,
// which starts at 150 and stops at 3000.
void StrikeMain::BumperHitCountUP() {
    // Hits of balls that are still rolling while the game ends pay nothing.
    if (!gameFlag) return;
    ++tally.bumperHits;
    if (bumperHitCount >= BONUS_ROUTE_HITS) {
        ++bumperHitCount;
        if (++blueBonus > BLUE_BONUS_MAX) blueBonus = BLUE_BONUS_MAX;
    } else {
        ++bumperHitCount;
        strikeUI->ShowHitsLeft(BONUS_ROUTE_HITS - bumperHitCount);
        if (bumperHitCount >= BONUS_ROUTE_HITS) {
            // The count is already 30 here, so SegmentBegin marks any later stretch as routeOpen;
            // the stretches under way are split now, a frame before the bonus blocks go.
            SplitSegmentsAtRouteOpening();
            StartRoutine(OpenBonusRoute());
        }
    }
    if (bumperHitCount % 3 == 0) {
        AddWin(bumperOdds);
        SoundManager::I()->SE_Play(SE_Code::メダルゲット, 1.0f);
    }
}

Routine<> StrikeMain::OpenBonusRoute() {
    co_await NextFrame();
    // The game may end during that frame. The colour loop must not start then, as GameEnd would
    // already be past the point where it stops it.
    if (!gameFlag) co_return;
    bonusOpened = true;
    ++tally.bonusRoutes;
    for (GameObject* block : bonusBlockObjects) block->SetActive(false);
    for (ParticleEmitter* effect : bonusBlockEffects) effect->Emit(kBonusBlockBurst);
    colorEnumerator = StartRoutine(ColorAnimation());
    SoundManager::I()->BGM_Play(BGM_Code::ストライクメイン2);
    SoundManager::I()->SE_Play(SE_Code::ステップアップ, 1.0f);
}

Routine<> StrikeMain::ColorAnimation() {
    float hue = 0.0f;
    while (true) {
        // A full turn takes 5 seconds. Subtracting 1 keeps the overshoot, so 1.02 goes on at 0.02.
        hue += Time::deltaTime() / kHueCycleSeconds;
        if (hue > 1.0f) hue -= 1.0f;
        SetFrameHue(hue, 1.0f);
        co_await NextFrame();
    }
}

void StrikeMain::SetFrameHue(float hue, float intensity) {
    if (MaterialManager* materials = MaterialManager::I()) materials->SetFieldFrameColor(hue, intensity);
}

Routine<> StrikeMain::GameEnd() {
    // Stays set through all the waits below, so the banner still sees a game after gameFlag has
    // dropped.
    ending_ = true;
    gameFlag = false;
    strikeUI->ShowOut();
    SoundManager& sound = *SoundManager::I();
    if (!sound.BGM_CodeCheck(BGM_Code::ストライクメイン1)) sound.BGM_Play(BGM_Code::ストライクメイン1);
    if (colorEnumerator) {
        // Stopped before the colour from the options is put back, or the loop would paint over it
        // in the next frame.
        StopRoutine(colorEnumerator);
        colorEnumerator = {};
        SetFrameHue(SaveLoad::I()->optionData.fieldFrameColor, -1.0f);
    }
    co_await Wait(kEndWaitSeconds);
    SaveLoad& save = *SaveLoad::I();
    MyData& data = save.mydata;
    const int win = totalWin * betLV;
    save.wallet.Credit(WalletReason::SideGameWin, win);
    tally.GameEnded(stake(), win, Time::time() - gameStartedAt_);
    if (data.strikeGameMax < totalWin) data.strikeGameMax = totalWin;
    GrantWalletAndPlayTime(data);
    if (totalWin / stake() >= kFeverRatio) AchievementManager::I()->GetAchievement(Achievement::ストライクフィーバー);
    save.AllSave();
    // Integer division, so the win must reach 10 stakes. A totalWin of 600 at bet level 3 is a win
    // of 1800 for a stake of 150, a ratio of 12, and goes up; a totalWin of 499 gives 9 and does
    // not.
    if (win / stake() > kUploadRatio && !data.userName.empty()) {
        ++tally.uploadsDue;
        rankingUploader->StartRoutine(rankingUploader->StartUploadData());
        co_await WaitWhile([this] { return rankingUploader->uploadFlg; });
    }
    if (bonusOpened) {
        bonusOpened = false;
        // adCount starts at 4, so the first game with an opened route shows an advert; then four
        // such games pass without one and the fifth shows the next.
        if (++adCount > kInterstitialEvery) {
            adCount = 0;
            AdManager::I()->ShowInterstitial();
        }
    }
    strikeUI->ShowBetControls();
    strikeGameRewardAd->CountTextUpdate();
    ending_ = false;
}

void StrikeMain::SettleOnQuit() {
    if (!gameFlag && !ending_) return;
    SaveLoad::I()->wallet.Credit(WalletReason::SideGameWin, totalWin * betLV);
    tally.GameEnded(stake(), static_cast<long long>(totalWin) * betLV, Time::time() - gameStartedAt_);
    totalWin = 0;
    gameFlag = false;
    ending_ = false;
}

void StrikeMain::RecoverBlocks() {
    invincibleTime = START_INVINCIBLE_SECONDS;
    ResetAllBlocks(false);
}

void StrikeMain::BumperOddsUP() {
    // The odds go 1, 3, 9, 27, 81, 243, 729; the next step would be 2187 and is cut to 999, where
    // they stay.
    bumperOdds *= 3;
    if (bumperOdds >= BUMPER_ODDS_CAP + 1) bumperOdds = BUMPER_ODDS_CAP;
    strikeUI->BumperWinTextUpdate();
}

void StrikeMain::RaiseRedBonus() {
    redBonus += RED_BONUS_STEP;
    if (redBonus > RED_BONUS_MAX) redBonus = RED_BONUS_MAX;
}

void StrikeMain::ResetAllBlocks(bool withEffects) {
    for (std::size_t g = 0; g < outBlockGroups.size(); ++g) {
        for (OutBlock* block : outBlockGroups[g].outBlocks) block->ResetBlock();
        if (withEffects) blockRecoverEffects[g]->Emit(kBlockRecoverBurst);
    }
}

void StrikeMain::RefreshBlockMaterials() {
    for (OutBlockGroup& group : outBlockGroups) {
        for (OutBlock* block : group.outBlocks) block->MaterialChange();
    }
}

// The handle of a destroyed ball stays in the list until Update erases it, so the list's size can
// be too high.
int StrikeMain::liveBallCount() const {
    int live = 0;
    for (const ObjectHandle& ball : useBallList) live += ball ? 1 : 0;
    return live;
}

// Empties the list at once, so Update does not find these balls as gone ones and start GameEnd for
// them.
void StrikeMain::DestroyBalls() {
    for (ObjectHandle& ball : useBallList) {
        if (GameObject* object = ball.get()) object->scene().Destroy(*object);
    }
    useBallList.clear();
    liveSegments_.clear();  // cut short by the game's end: they tell nothing of where balls go
}

// The pointer leads into liveSegments_ and is void after a push_back or erase there, so use it at
// once.
StrikeMain::LiveSegment* StrikeMain::FindSegment(GameObject& ball) {
    for (LiveSegment& live : liveSegments_) {
        if (live.ball.get() == &ball) return &live;
    }
    return nullptr;
}

// A stretch the ball still has is replaced without being recorded. A ball coming back from a clun
// had its stretch closed at the switch, so it gets a new entry.
void StrikeMain::SegmentBegin(GameObject& ball) {
    StrikeSegment segment;
    segment.routeOpen = bumperHitCount >= BONUS_ROUTE_HITS;
    if (LiveSegment* live = FindSegment(ball)) {
        live->segment = segment;
        return;
    }
    liveSegments_.push_back({ObjectHandle(ball), segment});
}

void StrikeMain::SegmentHit(GameObject& ball) {
    if (!gameFlag) return;
    if (LiveSegment* live = FindSegment(ball)) ++live->segment.hits;
}

// The stretch is dropped in any case but recorded only while a game runs; a ball without one
// changes nothing.
void StrikeMain::SegmentEnd(GameObject& ball, StrikeSegment::End end) {
    for (auto it = liveSegments_.begin(); it != liveSegments_.end(); ++it) {
        if (it->ball.get() != &ball) continue;
        it->segment.end = end;
        if (gameFlag) tally.segments.push_back(it->segment);
        liveSegments_.erase(it);
        return;
    }
}

// Each stretch begun before the opening is recorded as RouteOpened and a fresh one takes its place
// under the same ball handle, so hits before and after are counted apart.
void StrikeMain::SplitSegmentsAtRouteOpening() {
    for (LiveSegment& live : liveSegments_) {
        if (live.segment.routeOpen) continue;
        live.segment.end = StrikeSegment::End::RouteOpened;
        tally.segments.push_back(live.segment);
        live.segment = StrikeSegment{true, false, 0, StrikeSegment::End::Out};
    }
}

int StrikeMain::physicsBodies() const { return gameObject().scene().physics().bodyCount(); }

}  // namespace medal
