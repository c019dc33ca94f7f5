/*
 * Runs one paid game at a time, from stake to payout. PaidGameStart takes the bet and starts
 * GameStart, which clears the last result and shoots a ball; from then on the stage pockets drive
 * the game by starting one of the trigger routines. A trigger either settles the multiplier and
 * calls GameEnd after a pause, or passes the game on to the second stage or the clun. gameFlag,
 * secondStage_ and paid_ carry the state between these routines, while the hold flags live in the
 * save and outlast the game.
 */
#include "overcome/OvercomeMain.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/MenuBanner.h"
#include "online/RankingUploader.h"
#include "overcome/OG_CameraMove.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OG_UI.h"
#include "overcome/OvercomeRules.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Rigidbody.h"

namespace medal {

namespace {
constexpr float kTwoPi = 6.2831855f;
constexpr float kPocketWait = 2.0f;          // seconds from a stage pocket to the game's end
constexpr int kRichPlayer = 999999;          // more medals than this unlock 大富豪
constexpr int kLongPlay = 35999;             // seconds of play after which まだ遊び足りない unlocks
constexpr int kFeverMultiplier = 100;
constexpr int kOutsInARow = 4;               // more outs in a row than this unlock OUTに愛される
constexpr int kUploadMultiplier = 30;        // a game of this multiplier or more goes into the ranking
}  // namespace

// The banner's callbacks capture this object, so OnDestroy has to empty them; left in place they
// would point at a destroyed component.
void OvercomeMain::Start() {
    MenuBanner::I()->sideGame = {[this] { return gameFlag; }, [this] { SettleOnQuit(); }};
    StartRoutine(SceneStart());
}

void OvercomeMain::OnDestroy() {
    if (MenuBanner* banner = MenuBanner::I()) banner->sideGame = {};
}

// Waits for the save because the hold flags come from it, then puts a ball back into each held
// place. The first stage slides but does not turn, so adding its position to a place is enough.
// The balls are untagged so that no pocket answers them.
Routine<> OvercomeMain::SceneStart() {
    co_await WaitUntil([] { return SaveLoad::I()->allLoadFlag; });
    const auto& holdFlag = SaveLoad::I()->overcomeData.holdFlag;
    for (std::size_t i = 0; i < holdFlag.size(); ++i) {
        if (!holdFlag[i]) continue;
        GameObject& ball = MakeBall(_1stPocketBody->position() + holdPlaces[i]);
        Untag(&ball);
        holdBallList.emplace_back(ball);
    }
    SoundManager::I()->BGM_Play(BGM_Code::オーバーカムメイン);
    co_await WaitWhile([] { return FadeManager::I()->fadeFlag; });
    AchievementManager& achievements = *AchievementManager::I();
    achievements.GetAchievement(Achievement::カルミナードへようこそ);
    const MyData& my = SaveLoad::I()->mydata;
    if (my.haveMedal > kRichPlayer) achievements.GetAchievement(Achievement::大富豪);
    if (my.playTime > kLongPlay) achievements.GetAchievement(Achievement::まだ遊び足りない);
}

// Moves both stages at a slightly random pace. The slide's phase gains 0.15 to 0.25 a second, so a
// full run to both sides takes about 5 seconds, and the curve's -1 to 1 becomes x = -0.24 to 0.24.
// The sway rolls the field up to 3 degrees each way on its steady 1 degree tilt.
void OvercomeMain::FixedUpdate() {
    const float step = Time::fixedDeltaTime();
    _1stPocketVec = _1stPocketBody->position();
    _1stPocketPos += step * Random::Range(0.15f, 0.25f);
    const float x = _1stAnimCurve.Evaluate(std::fmod(_1stPocketPos, 1.0f)) * slideRange;
    _1stPocketBody->MoveKinematic({x, _1stPocketVec.y, _1stPocketVec.z});

    _2ndFieldRot += step * Random::Range(2.0f, 2.5f);
    if (_2ndFieldRot >= kTwoPi) _2ndFieldRot -= kTwoPi;
    _2ndFieldBody->MoveRotation(EulerToQuat({-1.0f, 0.0f, 3.0f * std::sin(_2ndFieldRot)}));
}

GameObject& OvercomeMain::MakeBall(const Vec3& at) {
    GameObject& ball = gameObject().scene().Instantiate(ballBody);
    ball.transform().SetPosition(at);
    ball.transform().SetRotation(kIdentityRotation);
    ball.SetActive(true);
    return ball;
}

// Pockets answer balls tagged "LotteryBall" while gameFlag is set, and it stays set during the two
// seconds before GameEnd. Taking the tag off keeps an answered ball from setting off a second
// pocket in that time.
void OvercomeMain::Untag(GameObject* ball) {
    if (!ball) return;
    ball->tag = "Untagged";
    // Every pocket that ends a stage ball's run untags it: its resets are counted here, once.
    if (StuckBallRescue* rescue = ball->GetComponent<StuckBallRescue>()) {
        rescue->Resolve();
        tally.ballResets[OvercomeTally::StageBall] += rescue->stuckRescues + rescue->fallRescues;
    }
}

int OvercomeMain::heldBalls() const {
    const auto& flags = SaveLoad::I()->overcomeData.holdFlag;
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

// The running-game check comes before the payment, so a refused start costs nothing. Clearing
// paid_ opens the new game for one payout.
bool OvercomeMain::PaidGameStart(int bet) {
    if (gameFlag) return false;
    Wallet& wallet = SaveLoad::I()->wallet;
    if (!wallet.Pay(WalletReason::SideGameStake, bet)) return false;
    totalBet = bet;
    paid_ = false;
    ++tally.games;
    tally.stakeTotal += bet;
    StartRoutine(GameStart());
    return true;
}

Routine<> OvercomeMain::GameStart() {
    multiplier = 0;
    totalWin = 0;
    gameFlag = true;
    secondStage_ = false;
    gameStartedAt_ = Time::time();
    og_UI->ShowGameStart();
    // Removes the last game's ball. A held ball escapes this because HoldTrigger has emptied
    // useBall.
    if (GameObject* previous = useBall.get()) gameObject().scene().Destroy(*previous);
    useBall = {};
    SaveLoad::I()->overcomeData.bet = totalBet;
    co_await Wait(Random::Range(1.0f, 1.5f));
    BallShoot();
}

void OvercomeMain::BallShoot() {
    GameObject& ball = MakeBall(shootPoint);
    ball.GetComponent<StuckBallRescue>()->Drop(shootPoint);
    useBall = ObjectHandle(ball);
    SoundManager::I()->SE_Play(SE_Code::ボール発射, 1.0f);
}

// Has to run before secondStage_ changes, so that the first stage's next pocket still counts for
// the first stage.
void OvercomeMain::CountPocket(Odds odds) {
    const auto board = secondStage_ ? OvercomeTally::SecondStagePockets : OvercomeTally::FirstStagePockets;
    ++tally.pocketHits[board][static_cast<std::size_t>(odds)];
}

Routine<> OvercomeMain::MultiplierTrigger(Odds odds) {
    CountPocket(odds);
    Untag(useBall.get());
    outCount = 0;
    const int m = OvercomeRules::StageMultiplier(odds, heldBalls());
    AddMultiplier(m);
    og_UI->WinOddsAnimationPlay(m, 1);
    if (!secondStage_) ++tally.routes[OvercomeTally::FirstStage];
    cameraMove->CameraMove(OG_CameraMove::CameraPosType::_1stStage);
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    co_await Wait(kPocketWait);
    co_await GameEnd(false);
}

Routine<> OvercomeMain::HoldTrigger(int no, int odds) {
    CountPocket(Odds::Hold);
    GameObject* ball = useBall.get();
    Untag(ball);
    if (ball) holdBallList.emplace_back(*ball);
    useBall = {};
    outCount = 0;
    AddMultiplier(odds);
    og_UI->WinOddsAnimationPlay(0, odds);
    ++tally.routes[OvercomeTally::Hold];
    ++tally.holds;
    cameraMove->CameraMove(OG_CameraMove::CameraPosType::_1stStage);
    // Set before heldBalls() is read below, so that the third hold counts as 3. From here on the
    // pocket refuses further balls.
    SaveLoad::I()->overcomeData.holdFlag[static_cast<std::size_t>(no)] = true;
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    if (heldBalls() == OvercomeRules::HOLD_PLACES) AchievementManager::I()->GetAchievement(Achievement::ホールドマニア);
    co_await Wait(kPocketWait);
    co_await GameEnd(false);
}

// Adds nothing, so the multiplier stays at the 0 set by GameStart. outCount runs on across games
// until a multiplier, a hold or the second stage's next pocket resets it; the fifth out in a row
// passes the limit of 4.
Routine<> OvercomeMain::OutTrigger() {
    CountPocket(Odds::Out);
    Untag(useBall.get());
    og_UI->WinOddsAnimationPlay(-1, 1);
    ++tally.routes[OvercomeTally::Out];
    cameraMove->CameraMove(OG_CameraMove::CameraPosType::_1stStage);
    ++outCount;
    SoundManager::I()->SE_Play(SE_Code::ボールアウト, 1.0f);
    co_await Wait(kPocketWait);
    co_await GameEnd(false);
}

// Neither branch ends the game. After the first stage's next pocket the ball keeps its tag, so the
// second stage's pockets can answer it; after the second's it is untagged, the clun lottery takes
// over and the hold places are freed.
Routine<> OvercomeMain::NextTrigger(Odds odds) {
    CountPocket(odds);
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
    if (odds == Odds::_2ndNext) {
        Untag(useBall.get());
        outCount = 0;
        ++tally.routes[OvercomeTally::Clun];
        cameraMove->CameraMove(OG_CameraMove::CameraPosType::_3rdStage);
        clunMain->StartRoutine(clunMain->StartClunLottery());
        SaveLoad::I()->overcomeData.holdFlag = {};
    } else {
        secondStage_ = true;
        ++tally.routes[OvercomeTally::SecondStage];
        cameraMove->CameraMove(OG_CameraMove::CameraPosType::_2ndStage);
    }
    co_await NextFrame();
}

// The win is worked out afresh from the whole multiplier. At the cap of 999 and the highest bet of
// 99,999 it is 99,899,001, which fits an int.
void OvercomeMain::AddMultiplier(int value) {
    multiplier = OvercomeRules::AddMultiplier(multiplier, value);
    totalWin = multiplier * totalBet;
    og_UI->ShowMultiplier(multiplier, totalWin);
}

// Pays once per game: if SettleOnQuit has paid and GameEnd still runs, the second call does
// nothing.
void OvercomeMain::PayWin() {
    if (paid_) return;
    paid_ = true;
    SaveLoad::I()->wallet.Credit(WalletReason::SideGameWin, totalWin);
    MyData& my = SaveLoad::I()->mydata;
    if (totalWin > my.betGameMax) my.betGameMax = totalWin;
}

void OvercomeMain::SettleOnQuit() {
    if (!gameFlag) return;
    PayWin();
}

// gameFlag falls first, so pockets stop answering and SettleOnQuit has nothing left to do. The
// save comes after the win and the achievements so that it holds both. The ranking's score is read
// from this object's fields, so the bet controls return after the upload is over.
Routine<> OvercomeMain::GameEnd(bool adFlg) {
    gameFlag = false;
    PayWin();
    ++tally.gamesEnded;
    tally.winTotal += totalWin;
    const double ratio = static_cast<double>(totalWin) / totalBet;
    tally.ratioSum += ratio;
    tally.ratioSquares += ratio * ratio;
    ++tally.multipliers[multiplier];
    tally.longestGameSeconds = std::max(tally.longestGameSeconds, Time::time() - gameStartedAt_);

    AchievementManager& achievements = *AchievementManager::I();
    const MyData& my = SaveLoad::I()->mydata;
    if (multiplier >= kFeverMultiplier) achievements.GetAchievement(Achievement::オーバーカムフィーバー);
    if (outCount > kOutsInARow) achievements.GetAchievement(Achievement::OUTに愛される);
    if (my.haveMedal > kRichPlayer) achievements.GetAchievement(Achievement::大富豪);
    if (my.playTime > kLongPlay) achievements.GetAchievement(Achievement::まだ遊び足りない);
    SaveLoad::I()->AllSave();
    if (!my.userName.empty() && multiplier >= kUploadMultiplier) {
        rankingUploader->StartRoutine(rankingUploader->StartUploadData());
        co_await WaitWhile([this] { return rankingUploader->uploadFlg; });
    }
    if (adFlg) AdManager::I()->ShowInterstitial();
    og_UI->ShowBetControls();
}

}  // namespace medal
