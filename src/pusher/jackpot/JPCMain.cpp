#include "pusher/jackpot/JPCMain.h"

#include <algorithm>
#include <limits>

#include "ads/AdManager.h"
#include "core/ChanceMessage.h"
#include "core/DaylyEvent.h"
#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/PusherGameRewardAd.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/BingoChance.h"
#include "pusher/jackpot/JPCCenterUI.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/jackpot/JackpotLayout.h"
#include "pusher/jackpot/OrvelChance.h"

namespace medal {

namespace {
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr int kCountCap = 99999;  // the records' jackpot counters stop here

// The report's order of the plain chance's outcomes: the jackpots, the follow-ups, the medals.
std::size_t OutcomeIndex(JPCOdds odds) {
    switch (odds) {
        case JPCOdds::GoldJP: return 0;
        case JPCOdds::SilverJP: return 1;
        case JPCOdds::Bingo: return 2;
        case JPCOdds::Orvel: return 3;
        case JPCOdds::_100: return 4;
        case JPCOdds::_200: return 5;
    }
    return 4;
}

void Fade(CanvasGroup* group, float alpha, float seconds) {
    TweenManager::I().Value(group, group->alpha, alpha, seconds, [group](float a) { group->alpha = a; });
}
}  // namespace

void JPCMain::Start() {
    startPos = ballBody->transform().position();
    rescue->startPos = startPos;
    rescue->PutAway();
    // Between chances the table's physics carries none of the ring's bodies.
    fieldObj->SetActive(false);
    turningDish->minRate = kJPCLayout.rotMin;
    turningDish->maxRate = kJPCLayout.rotMax;
    turningDish->changeEvery = std::numeric_limits<float>::infinity();  // this ring never speeds up
}

void JPCMain::SetTurning(bool turning) {
    lotteryFlag = turning;
    if (!turning) {
        turningDish->StopTurning();
        return;
    }
    if (!turningDish->turning()) turningDish->StartTurning();
    turningDish->rotSpeed = rotDirection * rotSpeed;
}

void JPCMain::FixedUpdate() {
    if (!lotteryFlag) return;
    time += Time::fixedDeltaTime();
    rotSpeed = time > kJPCLayout.slowAfter ? kJPCLayout.slowSpeed : 1.0f;
    turningDish->rotSpeed = rotDirection * rotSpeed;
    if (lotteryType == LotteryType::JPC || lotteryType == LotteryType::Orvel3) MaterialManager::I()->RainbowScroll();
}

void JPCMain::LateUpdate() {
    const bool shown = pusherMain->cameraController->currentPosType == CameraController::CameraPositionType::JPChance;
    if (chanceView->activeSelf() != shown) chanceView->SetActive(shown);
    if (!shown) return;
    const Vec3 centre = ringBody->transform().position();
    const Quat rot = ringBody->transform().rotation();
    std::array<Vec3, POCKETS> screen{};
    for (std::size_t k = 0; k < POCKETS; ++k) {
        screen[k] = mainCamera->WorldToScreenPoint(centre + rot * jpcTriggers[k]->labelOffset);
    }
    // Seen from the front, the pockets at the ring's sides crowd together: each label shrinks with
    // the room between its pocket and the nearer neighbour, so that neighbours do not overlap.
    std::array<float, POCKETS> room{};
    float widest = 0.0f;
    for (std::size_t k = 0; k < POCKETS; ++k) {
        const Vec2 at(screen[k]);
        room[k] = std::min(glm::length(at - Vec2(screen[(k + 1) % POCKETS])),
                           glm::length(at - Vec2(screen[(k + POCKETS - 1) % POCKETS])));
        widest = std::max(widest, room[k]);
    }
    for (std::size_t k = 0; k < POCKETS; ++k) {
        Transform& label = jpcTriggers[k]->oddsText->transform();
        label.localPosition = {screen[k].x - 360.0f, screen[k].y - 640.0f, 0.0f};
        const float scale = widest > 0.0f ? std::clamp(room[k] / widest, kJPCLayout.labelMinScale, 1.0f) : 1.0f;
        label.localScale = screen[k].z > 0.0f ? Vec3(scale, scale, 1.0f) : Vec3(0.0f);
    }
}

void JPCMain::ShootBall() {
    ballInPlay_ = true;
    if (lotteryType == LotteryType::JPC) {
        rescue->Drop();
        return;
    }
    // A bingo or Orvel ball follows the ball that led to it after fixed waits, onto a ring that
    // turns at a steady rate: dropped from the one start it would end in the same few pockets
    // every time, and most of the board and of the Orvel prizes could never come. It drops from
    // a fresh place round the bowl instead, as every jackpot chance finds the ring at a fresh angle.
    const Vec3 centre = ringBody->transform().position();
    rescue->Drop(centre + AngleAxis(Random::Range(0.0f, 360.0f), kUp) * (startPos - centre));
}

void JPCMain::ResetBall() {
    ballInPlay_ = false;
    rescue->PutAway();
}

void JPCMain::CloseCubeEnabled(bool active) {
    for (GameObject* cube : closeCubeObjects) cube->SetActive(active);
}

void JPCMain::ChangeAllText(LotteryType type) {
    for (JPCTrigger* pocket : jpcTriggers) pocket->ChangeText(type);
}

void JPCMain::ResetAllPockets() {
    for (JPCTrigger* pocket : jpcTriggers) pocket->ResetPocket();
}

Routine<> JPCMain::LotteryStart() {
    // Every jackpot chance brings the rewarded offer back.
    PusherGameRewardAd::activeFlg = true;
    // Every chance finds the ring at a fresh angle. Drawn here rather than when the scene is
    // built, so a table that never reaches the ring plays the same draws as before it existed.
    ringBody->transform().SetRotation(ringBody->transform().rotation() * AngleAxis(Random::Range(0.0f, 360.0f), kUp));
    fieldObj->SetActive(true);
    lotteryType = LotteryType::JPC;
    rotSpeed = 1.0f;
    rotDirection = Random::Range(0, 2) == 1 ? -1.0f : 1.0f;
    time = 0.0f;
    SetTurning(true);
    centerUI->OddsUpdate();
    ++pusherMain->tally.jpcStarted;
    if (DaylyEvent::I()->week == Week::Tuesday) CloseCubeEnabled(true);
    if (!goldGlowText->gameObject().activeSelf()) {
        goldGlowText->gameObject().SetActive(true);
        silverGlowText->gameObject().SetActive(true);
        goldGlowText->Play();
        silverGlowText->Play();
    }
    AchievementManager::I()->GetAchievement(Achievement::JPチャレンジャー);
    co_await pusherMain->sevenWait;
    StartRoutine(jpChanceUI->StartAnimationPlay());
    ShootBall();
}

void JPCMain::PocketIn(JPCTrigger& pocket) {
    time = 0.0f;
    ballInPlay_ = false;
    rescue->Resolve();
    const auto stop = [this] {
        SetTurning(false);
        SoundManager::I()->BGM_Stop();
    };
    TableTally& tally = pusherMain->tally;
    switch (lotteryType) {
        case LotteryType::JPC:
            stop();
            ++tally.jpcOutcomes[OutcomeIndex(pocket.odds)];
            switch (pocket.odds) {
                case Odds::GoldJP:
                case Odds::SilverJP: StartRoutine(JPTrigger(pocket.odds)); break;
                case Odds::Bingo: StartRoutine(BingoTrigger()); break;
                case Odds::Orvel: StartRoutine(OrvelTrigger()); break;
                case Odds::_100:
                case Odds::_200: StartRoutine(MedalWinTrigger(pocket.odds)); break;
            }
            break;
        case LotteryType::Bingo:
            SetTurning(false);
            StartRoutine(bingoChance->Trigger(pocket.pocketNo));
            break;
        case LotteryType::Orvel1:
        case LotteryType::Orvel2:
        case LotteryType::Orvel3: {
            const int level = static_cast<int>(lotteryType) - static_cast<int>(LotteryType::Orvel1);
            ++tally.orvelLevels[static_cast<std::size_t>(level)];
            const OrvelOdds p = pocket.orvelOdds[static_cast<std::size_t>(level)];
            if (p == OrvelOdds::Next) {
                // The ring keeps turning and the music playing; no pocket counts until the ball
                // is shot again at the next level.
                StartRoutine(orvelChance->NextTrigger());
            } else if (p == OrvelOdds::JP) {
                stop();
                StartRoutine(orvelChance->JPTrigger());
            } else {
                stop();
                StartRoutine(orvelChance->MedalTrigger(p));
            }
            break;
        }
        case LotteryType::DoubleUp: break;
    }
}

Routine<> JPCMain::JPTrigger(Odds odds) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    const OptionData& options = SaveLoad::I()->optionData;
    MyData& data = SaveLoad::I()->mydata;
    AchievementManager& achievements = *AchievementManager::I();
    const bool silver = odds == Odds::SilverJP;
    int& pool = silver ? pusher.silverJP : pusher.goldJP;
    int& count = silver ? data.silverJP_Count : data.goldJP_Count;
    int& best = silver ? data.silverJP_Max : data.goldJP_Max;
    const int value = pool;
    // The pool, the records and the pending jackpot change together and are saved at once: an
    // end of the app during the animations neither loses the jackpot nor pays the pool twice.
    pool = silver ? options.silverJP_InitValue : options.goldJP_InitValue;
    best = std::max(best, value);
    count = std::min(count + 1, kCountCap);
    const JPType kind = silver ? JPType::Silver : JPType::Gold;
    Jackpot::Commit(*pusherMain, kind, value);
    achievements.GetAchievement(silver ? Achievement::シルバージャックポット : Achievement::ゴールドジャックポット);
    if (value > 4999) achievements.GetAchievement(silver ? Achievement::白銀の輝き : Achievement::黄金の輝き);

    jpEffect->Emit(80);
    SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
    MaterialManager::I()->SetFieldFrameColor(options.fieldFrameColor, 0.5f);
    co_await pusherMain->threeWait;
    co_await jpChanceUI->JackpotAnimationsPlay(kind, value);
    StartRoutine(EndChance(true));
}

Routine<> JPCMain::MedalWinTrigger(Odds odds) {
    SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
    co_await pusherMain->oneWait;
    pusherMain->OweMedals(PrizeSource::JackpotChance, static_cast<int>(odds));
    jpChanceUI->MedalWinAnimationsPlay(static_cast<int>(odds));
    co_await pusherMain->eightWait;
    StartRoutine(EndChance(false));
}

Routine<> JPCMain::BingoTrigger() { return FollowUpChance(LotteryType::Bingo); }

Routine<> JPCMain::OrvelTrigger() { return FollowUpChance(LotteryType::Orvel1); }

// The bingo and the Orvel pockets: the ring is relabelled for the follow-up lottery, its board
// comes up and the ball is shot again.
Routine<> JPCMain::FollowUpChance(LotteryType type) {
    const bool bingo = type == LotteryType::Bingo;
    lotteryType = type;
    SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
    co_await pusherMain->oneWait;
    ChanceMessage::I()->ShowMessage(bingo ? ChanceMessage::MessageType::BingoChance : ChanceMessage::MessageType::OrvelChance);
    SoundManager::I()->BGM_Play(BGM_Code::ビンゴandオルヴェル);
    co_await pusherMain->twoWait;
    rotSpeed = 1.0f;
    SetTurning(true);
    jpChanceUI->HideAll();
    goldGlowText->gameObject().SetActive(false);
    silverGlowText->gameObject().SetActive(false);
    CloseCubeEnabled(false);
    Fade(centerUI->jackpotGroup, 0.0f, 1.0f);
    Fade(bingo ? bingoChance->bingoAnchorGroup : orvelChance->orvelAnchorGroup, 1.0f, 1.0f);
    ChangeAllText(type);
    if (bingo) {
        bingoChance->ShowReaches();
    } else {
        orvelChance->ShowLevel();
    }
    co_await pusherMain->threeWait;
    ResetBall();
    ResetAllPockets();
    co_await pusherMain->oneWait;
    ShootBall();
}

Routine<> JPCMain::EndChance(bool getJPFlag) {
    co_await pusherMain->oneWait;
    if (getJPFlag) {
        pusherMain->jackpot->StartPayout();
    } else {
        int& gold = SaveLoad::I()->pusherData.goldJP;
        gold = std::min(gold + kJPCLayout.goldPool, kJPCLayout.poolCap);
    }
    SaveLoad::I()->AllSave();
    AdManager::I()->ShowInterstitial();
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::Pusher);
    co_await pusherMain->fourWait;
    ResetBall();
    SetTurning(false);
    jpChanceUI->HideAll();
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
    centerUI->jackpotGroup->alpha = 1.0f;
    bingoChance->bingoAnchorGroup->alpha = 0.0f;
    orvelChance->orvelAnchorGroup->alpha = 0.0f;
    ResetAllPockets();
    lotteryType = LotteryType::JPC;
    // The camera has left: the labels go back at once, and the ring leaves the physics world.
    for (JPCTrigger* pocket : jpcTriggers) {
        TweenManager::I().Kill(pocket->oddsText);
        pocket->oddsText->color.a = 1.0f;
        pocket->WriteLabel(LotteryType::JPC);
    }
    fieldObj->SetActive(false);
}

}  // namespace medal
