/*
 * Switches the scene between table play and the lotteries while the camera glides to the new
 * viewpoint. CameraMove first changes the mode through LeaveTable or BackToTable, then the music,
 * and then starts the tweens. currentPosType changes at once, so atTable() answers for the
 * destination and not for where the camera is at the moment. While jpFlag is set in the saved
 * data, the music and the return of the main screen are held back.
 */
#include "pusher/CameraController.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "pusher/ObjectPooling.h"
#include "pusher/Pusher.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {
using Type = CameraController::CameraPositionType;

constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr Vec3 kClunGravity{0.0f, -6.54f, 0.0f};  // the clun's balls fall softer
constexpr float kTableStep = 0.03f;    // seconds per physics step at the table
constexpr float kLotteryStep = 0.01f;  // the lotteries' small balls need the finer step

// The viewpoints that begin a chance. SJPChance_In and PremiumChance2 are left out because they
// are moves within one, when the table is already frozen.
bool LeavesTable(Type t) {
    return t == Type::ClunChance || t == Type::JPChance || t == Type::SJPChance_Out || t == Type::PJPChance ||
           t == Type::PremiumChance1;
}
}  // namespace

void CameraController::Start() {
    // A scene that loads with a jackpot payout pending starts with the screen hidden at once,
    // without a fade.
    if (!SaveLoad::I()->pusherData.jpFlag) return;
    mainScreenGroup->interactable = false;
    mainScreenGroup->alpha = 0.0f;
    if (jpValueGroup) jpValueGroup->alpha = 0.0f;
}

void CameraController::CameraMove(CameraPositionType type) {
    if (LeavesTable(type)) LeaveTable(type);
    if (type == Type::Pusher) BackToTable();
    if (!SaveLoad::I()->pusherData.jpFlag) PlayMusic(type);
    if (Transform* marker = cameraPositions[static_cast<std::size_t>(type)]) {
        TweenManager& tweens = TweenManager::I();
        // Ends a glide still under way, which would otherwise pull the same transform towards its
        // old marker.
        tweens.Kill(myTransform);
        tweens.Move(*myTransform, marker->position(), MOVE_SECONDS).SetEase(Ease::OutCubic);
        tweens.Rotate(*myTransform, marker->eulerAngles(), MOVE_SECONDS).SetEase(Ease::OutCubic);
    }
    currentPosType = type;
}

void CameraController::Move() {
    if (Transform* marker = cameraPositions[static_cast<std::size_t>(currentPosType)]) {
        myTransform->SetPosition(marker->position());
        myTransform->SetRotation(marker->rotation());
    }
}

void CameraController::LeaveTable(CameraPositionType type) {
    // Set for each chance, so that going straight from the clun to a jackpot does not keep the
    // softer pull.
    gameObject().scene().physics().SetGravity(type == Type::ClunChance ? kClunGravity : kGravity);
    ObjectPooling::I()->FreezeMedal();
    pusher->moveFlag = false;
    Time::SetFixedDeltaTime(kLotteryStep);
    if (adButtonGroup) adButtonGroup->interactable = false;
    // Input goes off at once while the picture takes FADE_SECONDS, so a half-faded button cannot
    // be pressed.
    mainScreenGroup->interactable = false;
    Fade(adButtonGroup, 0.0f);
    Fade(mainScreenGroup, 0.0f);
    if (type == Type::JPChance || type == Type::SJPChance_Out || type == Type::PJPChance) Fade(jpValueGroup, 0.0f);
}

void CameraController::BackToTable() {
    ObjectPooling::I()->ResumMedal();
    pusher->moveFlag = true;
    gameObject().scene().physics().SetGravity(kGravity);
    Time::SetFixedDeltaTime(kTableStep);
    // Done ahead of the jpFlag check below, so this group comes back even while a payout is
    // pending.
    if (adButtonGroup) adButtonGroup->interactable = true;
    Fade(adButtonGroup, 1.0f);
    // With a jackpot payout pending the screen stays hidden: the payout brings it back.
    if (SaveLoad::I()->pusherData.jpFlag) return;
    mainScreenGroup->interactable = true;
    Fade(mainScreenGroup, 1.0f);
    Fade(jpValueGroup, 1.0f);
}

void CameraController::PlayMusic(CameraPositionType type) {
    SoundManager& sound = *SoundManager::I();
    switch (type) {
        case Type::Pusher: sound.BGM_Play(PusherMain::TableMusic(SaveLoad::I()->pusherData)); break;
        case Type::ClunChance: sound.BGM_Play(BGM_Code::クルーン); break;
        case Type::JPChance: sound.BGM_Play(BGM_Code::JPC); break;
        case Type::SJPChance_Out: sound.BGM_Play(BGM_Code::SJPC); break;
        case Type::PJPChance: sound.BGM_Play(BGM_Code::PMJPC1); break;
        case Type::PremiumChance1: sound.BGM_Play(BGM_Code::PMC); break;
        default: break;  // moves within a chance keep its music
    }
}

void CameraController::Fade(CanvasGroup* group, float alpha) {
    if (!group) return;
    // Starts from the group's present alpha, so a fade that turns round midway does not jump.
    TweenManager::I()
        .Value(group, group->alpha, alpha, FADE_SECONDS, [group](float a) { group->alpha = a; })
        .SetEase(Ease::Linear);
}

}  // namespace medal
