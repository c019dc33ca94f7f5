/*
 * Runs one lottery on the turning dish, from bringing it into play to giving the table back.
 * StartLottery refreshes the pockets and drops the ball; the pocket that takes it calls PocketIn,
 * which starts one outcome routine. Medal wins, the fever's end and an incomplete SJPC step finish
 * through EndLottery, while the jackpot outcome and a completed set of steps leave the table held
 * for the chance that follows. A fever round moves the saved pusherData.feverFlag into the member
 * feverFlag at the start, and an outcome that continues the fever moves it back.
 */
#include "pusher/ClunChance.h"

#include "core/FontManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/lottery/TurningDish.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/ClunTrigger.h"
#include "pusher/FeverMode.h"
#include "pusher/PusherMain.h"
#include "pusher/SJPCStep.h"
#include "pusher/jackpot/JPCMain.h"

namespace medal {

namespace {
constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr Color kBlue{0.0f, 0.5f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kYellow{0.8f, 0.8f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
constexpr int kBigFever = 2000;  // fever wins from here on earn 大フィーバー
constexpr int kLongFever = 9;    // fever rounds beyond this earn まだ冷めぬ熱
}  // namespace

void ClunChance::Start() {
    rescue->startPos = ballBody->transform().position();
    rescue->PutAway();
    // Between chances the table's physics carries none of the dish's bodies.
    fieldObj->SetActive(false);
}

int ClunChance::redrops() const { return rescue->stuckRescues + rescue->fallRescues; }

Routine<> ClunChance::StartLottery() {
    // The dish takes its random angle when it first comes into play: no one sees it before, and
    // an idle dish draws nothing from the game's random numbers.
    if (!placed_) {
        fieldBody->transform().SetRotation(AngleAxis(Random::Range(0.0f, 360.0f), kUp));
        placed_ = true;
    }
    fieldObj->SetActive(true);
    // Arms the pockets: ClunTrigger::BallIn ignores a ball while this is false and clears it for
    // the first ball it accepts.
    lotteryFlag = true;
    turningDish->StartTurning();
    // Must run before the saved feverFlag is cleared below, because both calls read it; otherwise
    // a fever round would show the normal prizes and keep its closed pockets shut.
    for (ClunTrigger* pocket : clunTriggers) {
        pocket->OddsChange();
        pocket->PocketUpdate();
    }
    sJPCStep->UpdateStep();
    PusherData& pusher = SaveLoad::I()->pusherData;
    ++pusherMain->tally.clunChances;
    if (pusher.feverFlag) {
        // The fever goes on only if this round's pocket says so: closing the app now ends it.
        feverFlag = true;
        pusher.feverFlag = false;
        ++pusherMain->tally.feverRounds;
        SaveLoad::I()->AllSave();
    }
    AchievementManager::I()->GetAchievement(Achievement::クルーンチャレンジャー);
    co_await pusherMain->sevenWait;
    rescue->Drop();
}

void ClunChance::ResetBall() {
    rescue->PutAway();
    fieldObj->SetActive(false);
    winupText->gameObject().SetActive(false);
}

void ClunChance::LateUpdate() {
    if (!mainCamera) return;
    const bool shown = pusherMain->cameraController->currentPosType == CameraController::CameraPositionType::ClunChance;
    const Vec3 centre = fieldBody->transform().position();
    const Quat rot = fieldBody->transform().rotation();
    for (ClunTrigger* pocket : clunTriggers) {
        Transform& label = pocket->oddsText->transform();
        const Vec3 screen = mainCamera->WorldToScreenPoint(centre + rot * pocket->labelOffset);
        // Screen points count from a corner, label positions from the middle of the 720 x 1280
        // design screen, so (360, 640) becomes (0, 0).
        label.localPosition = {screen.x - 360.0f, screen.y - 640.0f, 0.0f};
        // Labels are hidden by scale because their active state already tells open pockets from
        // closed ones. A z of 0 or less means the pocket is not in front of the camera, where its
        // projected position is meaningless.
        label.localScale = shown && screen.z > 0.0f ? Vec3(1.0f) : Vec3(0.0f);
    }
}

// Every medal pocket closed and both jackpot pockets open: only a jackpot pocket can take the ball.
bool ClunChance::AllMedalPocketsClosed() const {
    const std::array<bool, POCKETS>& closed = SaveLoad::I()->pusherData.clunClosePockets;
    for (const ClunTrigger* pocket : clunTriggers) {
        // Equal values are the failing case: an open medal pocket gives false == false and a
        // closed jackpot pocket true == true.
        if (closed[static_cast<std::size_t>(pocket->pocketNo)] == pocket->jackpotPocket()) return false;
    }
    return true;
}

void ClunChance::PocketIn(ClunTrigger& pocket) {
    ++pusherMain->tally.clunPockets[static_cast<std::size_t>(pocket.pocketNo)];
    turningDish->StopTurning();
    rescue->Resolve();
    // The jackpot kinds are tested first, so they never end a fever. After them, a fever round
    // ends on a medal pocket already used in this fever, and any other medal pocket pays 100
    // whatever its odds; outside a fever the enum's value is the prize, so _75 pays 75.
    if (pocket.odds == ClunTrigger::ClunOdds::_JPC) {
        StartRoutine(JackpotOutcome());
    } else if (pocket.odds == ClunTrigger::ClunOdds::_SJPC) {
        StartRoutine(SJPCOutcome());
    } else if (feverFlag && SaveLoad::I()->pusherData.feverEndFlag[static_cast<std::size_t>(pocket.pocketNo)]) {
        StartRoutine(FeverEndOutcome());
    } else {
        StartRoutine(MedalOutcome(pocket, feverFlag ? 100 : static_cast<int>(pocket.odds)));
    }
}

Routine<> ClunChance::JackpotOutcome() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    // In a fever the used pockets are made fresh again and the fever continues; the normal closed
    // pockets are left alone. Outside a fever it is the closed pockets that reopen.
    if (feverFlag) {
        feverFlag = false;
        pusher.feverFlag = true;
        pusher.feverEndFlag = {};
        ++pusher.feverRound;
    } else {
        pusher.clunClosePockets = {};
    }
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    co_await pusherMain->threeWait;
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::JPChance);
    ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::JPChance);
    JPCMain& chance = *pusherMain->jpcMain;
    ++pusherMain->tally.jpcFromClun;
    // Started on the JPCMain component and not awaited, so this routine can go on to clear the
    // dish away. The table's eventFlag and lotteryFlag are not released here, since the lottery
    // goes on there.
    chance.StartRoutine(chance.LotteryStart());
    co_await pusherMain->fourWait;
    ResetBall();
}

void ClunChance::ShowWin(const char* text, const Color& color, bool superFont) {
    Text& banner = *winupText->gameObject().GetComponent<Text>();
    using Look = FontManager::SamarinType;
    banner.look = FontManager::I()->GetSamarinMaterial(superFont ? Look::SuperJP : Look::Default);
    banner.SetText(text);
    banner.color = color;
    winupText->gameObject().SetActive(true);
    winupText->Play();
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
}

Routine<> ClunChance::MedalOutcome(ClunTrigger& pocket, int medals) {
    PusherData& pusher = SaveLoad::I()->pusherData;
    const std::size_t no = static_cast<std::size_t>(pocket.pocketNo);
    // Chosen before feverFlag is cleared below; read later, a fever win would be booked as an
    // ordinary clun prize.
    const PrizeSource source = feverFlag ? PrizeSource::FeverClun : PrizeSource::Clun;
    if (feverFlag) {
        feverFlag = false;
        pusher.feverFlag = true;
        // Marks the pocket as used: if the ball lands in pocket 3 now and again later in the same
        // fever, the second landing ends it.
        pusher.feverEndFlag[no] = true;
        ++pusher.feverRound;
        pusher.feverWinMedal += medals;
        // Fever wins arrive here as 100 each, so counting from 0 these wins alone reach 2000 with
        // the twentieth.
        if (pusher.feverWinMedal >= kBigFever) AchievementManager::I()->GetAchievement(Achievement::大フィーバー);
    } else {
        pusher.clunClosePockets[no] = true;
        if (AllMedalPocketsClosed()) AchievementManager::I()->GetAchievement(Achievement::全埋め);
    }
    switch (medals) {
        case 25: ShowWin("25\n<size=120>WIN</size>", kBlue, false); break;
        case 50: ShowWin("50\n<size=120>WIN</size>", kGreen, false); break;
        case 75: ShowWin("75\n<size=120>WIN</size>", kYellow, false); break;
        default: ShowWin("100\n<size=120>WIN</size>", kRed, false); break;
    }
    pusherMain->OweMedals(source, medals);
    co_await pusherMain->fiveWait;
    co_await EndLottery();
}

Routine<> ClunChance::SJPCOutcome() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    // StepUp needs the step's number from before the count changes, as the third step wraps to 0:
    // with sjpStep at 2, stepNo stays 2, the count reaches 3, sjpcFlag is set and sjpStep restarts
    // at 0.
    const int stepNo = pusher.sjpStep;
    if (++pusher.sjpStep > 2) {
        sjpcFlag = true;
        pusher.sjpStep = 0;
    }
    // Kept in a local because feverFlag is cleared next, while the choice of which pockets to
    // reset still depends on it.
    const bool feverRound = feverFlag;
    if (feverRound) {
        feverFlag = false;
        pusher.feverFlag = true;
        ++pusher.feverRound;
    }
    if (sjpcFlag) {
        if (feverRound) {
            pusher.feverEndFlag = {};
        } else {
            pusher.clunClosePockets = {};
        }
    }
    ShowWin("<size=150>SJPC\nSTEP UP</size>", kGray, true);
    co_await pusherMain->fiveWait;
    co_await sJPCStep->StepUp(stepNo);
    if (sjpcFlag) {
        // The super jackpot chance now holds the table and gives it back at its end.
        sjpcFlag = false;
        co_return;
    }
    co_await EndLottery();
}

Routine<> ClunChance::FeverEndOutcome() {
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    co_await pusherMain->twoWait;
    // Nothing in this routine sets the saved feverFlag again, unlike the other outcomes, so the
    // fever is not carried into another round.
    co_await pusherMain->feverMode->FeverModeEndAnimation();
    co_await EndLottery();
}

Routine<> ClunChance::EndLottery() {
    pusherMain->cameraController->CameraMove(CameraController::CameraPositionType::Pusher);
    if (SaveLoad::I()->pusherData.feverRound > kLongFever) AchievementManager::I()->GetAchievement(Achievement::まだ冷めぬ熱);
    // Saved before the wait, so the outcome is kept even if the app closes while the camera glides
    // back.
    SaveLoad::I()->AllSave();
    co_await pusherMain->fourWait;
    ResetBall();
    // Released last, once the ball and dish are put away, so that the table is not handed back
    // while this lottery is still being cleared.
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
}

}  // namespace medal
