/*
 * Runs a premium chance from drop to outcome, switched by lotteryFlag. LotteryStart brings the
 * plates into the physics world, raises the flag and drops the ball; while it is up, FixedUpdate
 * rocks the plates and PMCTrigger passes hole entries to PocketIn. A Next hole keeps the flag up
 * so the ball can score on the second plate; a medal or jackpot hole lowers it, pays or starts
 * another chance, then puts the ball away and reopens the holes. PusherMain's own flags are
 * cleared here after a medal win but left alone after a jackpot hole.
 */
#include "pusher/premium/PMCMain.h"

#include <cmath>

#include "core/ChanceMessage.h"
#include "core/FontManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/lottery/StuckBallRescue.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "pusher/PMCGauge.h"
#include "pusher/PusherMain.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/premium/PMCTrigger.h"
#include "pusher/premium/PMJPCMain.h"

namespace medal {

namespace {
using Cam = CameraController::CameraPositionType;
constexpr float kTwoPi = 6.2831855f;
constexpr float kRestTiltZ = 2.0f;     // degrees: plate 1 before the first lottery
constexpr float kRunningTiltZ = 1.0f;  // degrees: plate 1 while a lottery runs
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kYellow{0.8f, 0.8f, 0.0f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

int PMCMain::Medals(Odds odds) {
    switch (odds) {
        case Odds::_50: return 50;
        case Odds::_75: return 75;
        case Odds::_100: return 100;
        default: return 0;
    }
}

void PMCMain::Start() {
    TiltPlates(kRestTiltZ);
    startPos = ballBody->transform().position();
    rescue->startPos = startPos;
    rescue->PutAway();
    // The plates leave the physics world between chances, so the idle plates neither burden the
    // table's steps nor shift its draws.
    SetPlatesInPlay(false);
}

void PMCMain::SetPlatesInPlay(bool inPlay) {
    fieldBody1->gameObject().SetActive(inPlay);
    fieldBody2->gameObject().SetActive(inPlay);
}

// The phases are radians, the angles degrees: plate 1 rocks 3 degrees either way about X at a
// fixed Z, plate 2 rocks 2 degrees about both axes. With field1Rot at pi/2 and plate1Z at 1, plate
// 1 stands at (3, 0, 1).
void PMCMain::TiltPlates(float plate1Z) {
    fieldBody1->MoveRotation(EulerToQuat({3.0f * std::sin(field1Rot), 0.0f, plate1Z}));
    fieldBody2->MoveRotation(EulerToQuat({2.0f * std::sin(field2Rot_X), 0.0f, 2.0f * std::sin(field2Rot_Z)}));
}

void PMCMain::FixedUpdate() {
    if (!lotteryFlag) return;
    const float step = Time::fixedDeltaTime();
    // At 2 radians a second plate 1 repeats about every 3.14 s; plate 2's rates are drawn anew
    // each step, so its motion has no fixed cycle.
    field1Rot += 2.0f * step;
    field2Rot_X += step * Random::Range(1.0f, 2.0f);
    field2Rot_Z += step * Random::Range(2.0f, 4.0f);
    TiltPlates(kRunningTiltZ);
}

void PMCMain::LateUpdate() {
    if (!mainCamera) return;
    const Cam at = pusherMain->cameraController->currentPosType;
    const bool shown = at == Cam::PremiumChance1 || at == Cam::PremiumChance2;
    for (PMCTrigger* pocket : pmcTriggers) {
        Transform& label = pocket->oddsText->transform();
        const Transform& plate = pocket->plate->transform();
        const Vec3 screen = mainCamera->WorldToScreenPoint(plate.position() + plate.rotation() * pocket->labelOffset);
        // Moves the origin from the screen's corner to its centre, half of 720 x 1280: a hole seen
        // at (360, 640) puts its label at (0, 0).
        label.localPosition = {screen.x - 360.0f, screen.y - 640.0f, 0.0f};
        label.localScale = shown && screen.z > 0.0f ? Vec3(1.0f) : Vec3(0.0f);
    }
}

Routine<> PMCMain::LotteryStart() {
    if (!phasesDrawn_) {
        // Drawn when the plates first come into play rather than at scene start, for the same reason.
        phasesDrawn_ = true;
        field1Rot = Random::Range(0.0f, kTwoPi);
        field2Rot_X = Random::Range(0.0f, kTwoPi);
        field2Rot_Z = Random::Range(0.0f, kTwoPi);
    }
    SetPlatesInPlay(true);
    TiltPlates(kRunningTiltZ);
    lotteryFlag = true;
    ++pusherMain->tally.premiumChances;
    AchievementManager::I()->GetAchievement(Achievement::プレミアムチャレンジャー);
    co_await pusherMain->fiveWait;
    rescue->startPos = startPos;
    rescue->Drop();
}

void PMCMain::PocketIn(PMCTrigger& pocket) {
    ++pusherMain->tally.pmcPockets[static_cast<std::size_t>(pocket.odds)];
    // A Next hole leaves the gauge as it is, since the chance goes on; the hole that ends the
    // chance empties it.
    if (pocket.odds != Odds::Next) {
        SaveLoad::I()->pusherData.pmcGauge = 0.0f;
        pusherMain->pmcGauge->ResetGauge();
    }
    switch (pocket.odds) {
        case Odds::Next: StartRoutine(NextOutcome()); break;
        case Odds::PMJPC:
        case Odds::SJPC: StartRoutine(JackpotOutcome(pocket.odds)); break;
        default: StartRoutine(MedalOutcome(pocket.odds)); break;
    }
}

Routine<> PMCMain::NextOutcome() {
    pusherMain->cameraController->CameraMove(Cam::PremiumChance2);
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
    // From here a lost or stuck ball is served again over the second plate, its clock afresh.
    rescue->startPos = secondStartPos;
    // This drop starts where the ball is now, not at secondStartPos, which is for later serves.
    rescue->Drop(ballBody->position());
    co_return;
}

Routine<> PMCMain::MedalOutcome(Odds odds) {
    // Lowered before the first wait: the ball may still roll into another hole while the banner
    // plays, and PMCTrigger then turns that entry away.
    lotteryFlag = false;
    rescue->Resolve();
    Text& banner = *winupText->gameObject().GetComponent<Text>();
    banner.look = FontManager::I()->GetSamarinMaterial(FontManager::SamarinType::Default);
    const int medals = Medals(odds);
    switch (odds) {
        case Odds::_100: banner.SetText("100\n<size=120>WIN</size>"); banner.color = kRed; break;
        case Odds::_75: banner.SetText("75\n<size=120>WIN</size>"); banner.color = kYellow; break;
        default: banner.SetText("50\n<size=120>WIN</size>"); banner.color = kGreen; break;
    }
    // Credited before the waits, so the win does not hang on the banner or the camera move.
    SaveLoad::I()->pusherData.medalPayout += medals;
    winupText->gameObject().SetActive(true);
    winupText->Play();
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    co_await pusherMain->fiveWait;
    pusherMain->cameraController->CameraMove(Cam::Pusher);
    co_await pusherMain->fourWait;
    ResetBall();
    ReopenPockets();
    // Cleared last, once the ball is away and the holes are open, so the table is not released
    // with this chance half reset.
    pusherMain->eventFlag = false;
    pusherMain->lotteryFlag = false;
}

Routine<> PMCMain::JackpotOutcome(Odds odds) {
    lotteryFlag = false;
    rescue->Resolve();
    SoundManager::I()->SE_Play(SE_Code::ポケットイン, 1.0f);
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.feverFlag) pusher.feverEndFlag = {};
    co_await pusherMain->threeWait;
    if (odds == Odds::SJPC) {
        pusherMain->cameraController->CameraMove(Cam::SJPChance_Out);
        ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::SJPChance);
        ++pusherMain->tally.sjpFromPremium;
        SJPCMain& chance = *pusherMain->sjpcMain;
        // Started on the chance and not awaited, so this routine goes on to tidy up while that one
        // runs.
        chance.StartRoutine(chance.LotteryStart());
    } else {
        pusherMain->cameraController->CameraMove(Cam::PJPChance);
        ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::PJPChance);
        PMJPCMain& chance = *pusherMain->pmjpcMain;
        chance.StartRoutine(chance.LotteryStart());
    }
    // The jackpot chance holds the table now and gives it back at its own end.
    co_await pusherMain->oneWait;
    ResetBall();
    ReopenPockets();
}

void PMCMain::ResetBall() {
    rescue->startPos = startPos;
    rescue->PutAway();
    winupText->gameObject().SetActive(false);
    SetPlatesInPlay(false);
}

// PMCTrigger closes each hole it accepts: a ball that takes a Next hole and then a 75 hole leaves
// two closed. Without this they would stay dead in the next lottery.
void PMCMain::ReopenPockets() {
    for (PMCTrigger* pocket : pmcTriggers) pocket->pocketCollider->SetEnabled(true);
}

}  // namespace medal
