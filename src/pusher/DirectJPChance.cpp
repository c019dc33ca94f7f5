/*
 * Keeps the queue of direct jackpot chances with its column of icons, and serves it from the
 * front. The saved directJPC_List holds the kinds and iconList the icons in the same order, so
 * both must be changed together. Start rebuilds the icons from the saved list and AddJackpotChance
 * appends to both. GotoJackpotChance removes the first entry, moves the remaining icons up one
 * place in the queue and starts the lottery of the removed kind.
 */
#include "pusher/DirectJPChance.h"

#include "core/SaveLoad.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/PusherMain.h"
#include "pusher/premium/SJPCMain.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/premium/PMJPCMain.h"

namespace medal {

namespace {
constexpr Vec2 kIconSize{96.0f, 60.0f};
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 1.0f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFlashSeconds = 0.4f;
constexpr float kFlashScale = 1.8f;

// Place 0 sits at ICON_BOTTOM, and place 2 lies two ICON_STEPs from it.
float IconY(int place) { return DirectJPChance::ICON_STEP * static_cast<float>(place) + DirectJPChance::ICON_BOTTOM; }
}  // namespace

const char* DirectJPChance::TypeText(int type) {
    switch (type) {
        case static_cast<int>(JPC_Type::JPC): return "JPC";
        case static_cast<int>(JPC_Type::SJPC): return "SJPC";
        case static_cast<int>(JPC_Type::PMJPC): return "PMJPC";
        default: return "";
    }
}

void DirectJPChance::Start() {
    const std::vector<int>& queue = SaveLoad::I()->pusherData.directJPC_List;
    for (std::size_t k = 0; k < queue.size(); ++k) MakeIcon(queue[k], static_cast<int>(k));
}

Transform& DirectJPChance::MakeIcon(int type, int place) {
    // The kind may come from the saved list, so it is checked against the sprite table; one
    // outside it gets an empty sprite and, from TypeText, an empty label.
    const Sprite sprite = type >= 0 && type < static_cast<int>(iconSprites.size()) ? iconSprites[static_cast<std::size_t>(type)]
                                                                                   : Sprite{};
    Image& icon = UiFactory::CreateImage(gameObject(), "DirectIcon", UiRectSpec::At({0.0f, IconY(place)}, kIconSize),
                                         Color{1.0f}, sprite);
    icon.raycastTarget = false;
    Text& label = UiFactory::CreateText(icon.gameObject(), "OddsText", UiRectSpec::Fill(), TypeText(type), 26.0f);
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    Transform& tf = icon.transform();
    tf.localScale = Vec3(1.0f);
    TweenManager::I().Scale(tf, kPulseScale, kPulseSeconds).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo);
    iconList.push_back(&tf);
    return tf;
}

void DirectJPChance::Flash(Image& effect, const Vec3& at) {
    Transform& tf = effect.transform();
    TweenManager& tweens = TweenManager::I();
    // The effect image is reused, so an earlier flash may still be running. Its scaling belongs to
    // the transform and its fade to the image, which is why both are killed before the values are
    // reset.
    tweens.Kill(&tf);
    tweens.Kill(&effect);
    tf.localPosition = at;
    tf.localScale = Vec3(1.0f);
    effect.color.a = 1.0f;
    effect.gameObject().SetActive(true);
    tweens.Scale(tf, kFlashScale, kFlashSeconds).SetEase(Ease::OutQuad);
    tweens.ToAlpha(&effect, [&effect] { return effect.color; }, [&effect](const Color& c) { effect.color = c; }, 0.0f,
                   kFlashSeconds);
}

void DirectJPChance::AddJackpotChance(JPC_Type type) {
    std::vector<int>& queue = SaveLoad::I()->pusherData.directJPC_List;
    queue.push_back(static_cast<int>(type));
    // The queue already holds the new entry, so its place is the size less one: the third chance
    // gets place 2.
    Transform& icon = MakeIcon(static_cast<int>(type), static_cast<int>(queue.size()) - 1);
    if (queue.size() <= EFFECT_LIMIT && addEffect) Flash(*addEffect, icon.localPosition);
}

void DirectJPChance::StartGotoJackpotChance() { StartRoutine(GotoJackpotChance()); }

Routine<> DirectJPChance::GotoJackpotChance() {
    std::vector<int>& queue = SaveLoad::I()->pusherData.directJPC_List;
    if (queue.empty()) {
        // No lottery follows from an empty queue, so the event has to be released here or the
        // table would stay held.
        pusherMain->eventFlag = false;
        co_return;
    }
    // Copied now because the entry is erased before the switch below chooses the lottery.
    const int type = queue.front();
    pusherMain->lotteryFlag = true;
    co_await pusherMain->twoWait;

    TweenManager& tweens = TweenManager::I();
    if (!iconList.empty()) {
        Transform* first = iconList.front();
        iconList.erase(iconList.begin());
        if (removeEffect) Flash(*removeEffect, first->localPosition);
        // The pulse loops without end and would go on writing to the transform, so it is stopped
        // before the icon is destroyed.
        tweens.Kill(first);
        gameObject().scene().Destroy(first->gameObject());
    }
    queue.erase(queue.begin());
    ++pusherMain->tally.directTickets;
    co_await pusherMain->halfWait;
    for (std::size_t k = 0; k < iconList.size(); ++k) {
        // With the first icon gone, the one that stood at place 1 is now iconList[0] and slides to
        // IconY(0).
        tweens.LocalMoveAxis(*iconList[k], Axis::Y, IconY(static_cast<int>(k)), kSlideSeconds).SetEase(Ease::Linear);
    }
    co_await pusherMain->twoWait;

    using Cam = CameraController::CameraPositionType;
    using Msg = ChanceMessage::MessageType;
    // Each case moves the camera, shows the message and starts the lottery on its own component
    // without awaiting it. This routine then ends with lotteryFlag still set, leaving the table
    // held for the chance.
    switch (static_cast<JPC_Type>(type)) {
        case JPC_Type::SJPC: {
            pusherMain->cameraController->CameraMove(Cam::SJPChance_Out);
            ChanceMessage::I()->ShowMessage(Msg::SJPChance);
            AchievementManager::I()->GetAchievement(Achievement::ダイレクトSJPC);
            ++pusherMain->tally.sjpFromTicket;
            SJPCMain& sjpc = *pusherMain->sjpcMain;
            sjpc.StartRoutine(sjpc.LotteryStart());
            break;
        }
        case JPC_Type::PMJPC: {
            pusherMain->cameraController->CameraMove(Cam::PJPChance);
            ChanceMessage::I()->ShowMessage(Msg::PJPChance);
            PMJPCMain* chance = pusherMain->pmjpcMain;
            AchievementManager::I()->GetAchievement(Achievement::ダイレクトPMJPC);
            chance->StartRoutine(chance->LotteryStart());
            break;
        }
        default:
            // A kind this version does not know (a damaged record) is served as the plain jackpot chance.
            pusherMain->cameraController->CameraMove(Cam::JPChance);
            ChanceMessage::I()->ShowMessage(Msg::JPChance);
            AchievementManager::I()->GetAchievement(Achievement::ダイレクトJPC);
            ++pusherMain->tally.jpcFromTicket;
            pusherMain->jpcMain->StartRoutine(pusherMain->jpcMain->LotteryStart());
            break;
    }
}

}  // namespace medal
