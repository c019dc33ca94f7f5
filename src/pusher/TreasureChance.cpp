/*
 * Runs a timed bonus period on the pusher table. StartTreasureChance resets the gauge and starts
 * an intro routine, which sets the clock, raises treasureFlag and only then clears eventFlag. From
 * there Update counts the clock down while GaugeUp fills the gauge, and each full gauge starts
 * GetBonus. When the clock runs out, Update lowers the flag and EndChance fades the panel. The
 * flag is static, so SlotMain can read it without an instance and Start can resume a running
 * chance.
 */
#include "pusher/TreasureChance.h"

#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/CameraController.h"
#include "core/ChanceMessage.h"
#include "pusher/DirectJPChance.h"
#include "pusher/PusherMain.h"
#include "pusher/SlotMain.h"

namespace medal {

namespace {
constexpr Vec3 kPanelCentre{0.0f, 70.0f, 0.0f};
constexpr Vec3 kPanelCorner{245.0f, 370.0f, 0.0f};
constexpr float kPanelGrowSeconds = 0.25f;
constexpr float kPanelMoveSeconds = 1.0f;
constexpr float kBonusGrowSeconds = 0.2f;
constexpr float kBonusFadeSeconds = 0.5f;
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kClockDone = 0.01f;

// The tween is registered under the group's address, so Kill on that group stops the fade. The
// group is captured by reference and must outlive it.
void Fade(CanvasGroup& group, float alpha, float seconds) {
    TweenManager::I().Value(&group, group.alpha, alpha, seconds, [&group](float a) { group.alpha = a; }).SetEase(Ease::Linear);
}
}  // namespace

// With r spread evenly over 0 to 99 the shares are 30, 20, 20 and 20 percent, and 10 percent for a
// jackpot ticket. Only there does kind matter: r 95 with kind 1 gives SJPC.
TreasureChance::Bonus TreasureChance::BonusFor(int r, int kind) {
    if (r < 30) return Bonus::Medal10;
    if (r < 50) return Bonus::Medal20;
    if (r < 70) return Bonus::Medal30;
    if (r < 90) return Bonus::Ball;
    return kind == 0 ? Bonus::JPC : kind == 1 ? Bonus::SJPC : Bonus::PMJPC;
}

void TreasureChance::Start() {
    magnification = SlotMain::Magnification(SaveLoad::I()->optionData.edgeAngle);
    gaugeAnchorGroup->alpha = 0.0f;
    bonusGroup->alpha = 0.0f;
    if (!treasureFlag) return;
    // A chance still running from an earlier visit of the scene.
    Transform& panel = gaugeAnchorGroup->transform();
    panel.localPosition = kPanelCorner;
    panel.localScale = Vec3(1.0f);
    gaugeAnchorGroup->alpha = 1.0f;
    ShowTime();
    gaugeImage->fillAmount = gauge / GAUGE_MAX;
}

// The cast drops the fraction: 12.9 seconds shows as 12, and the last second shows as 0.
void TreasureChance::ShowTime() { timeText->SetText("残り " + std::to_string(static_cast<int>(timeLimit)) + "秒"); }

void TreasureChance::StartTreasureChance() {
    gauge = 0.0f;
    gaugeImage->fillAmount = 0.0f;
    ++pusherMain->tally.treasureChances;
    StartRoutine(_StartTresureChance());
    SoundManager::I()->SE_Play(SE_Code::メッセージ1, 1.0f);
    AchievementManager::I()->GetAchievement(Achievement::財宝を求めて);
}

Routine<> TreasureChance::_StartTresureChance() {
    ChanceMessage::I()->ShowMessage(ChanceMessage::MessageType::TreasureChance);
    co_await pusherMain->sixWait;
    Transform& panel = gaugeAnchorGroup->transform();
    TweenManager& tweens = TweenManager::I();
    // A fade left over from the end of an earlier chance would otherwise pull the alpha back to 0
    // while the panel is opening.
    tweens.Kill(gaugeAnchorGroup);
    gaugeAnchorGroup->alpha = 1.0f;
    panel.localScale = Vec3(0.0f);
    panel.localPosition = kPanelCentre;
    tweens.Scale(panel, 2.0f, kPanelGrowSeconds);
    timeText->SetText("");
    infoText->gameObject().SetActive(true);
    infoText->Play();
    co_await pusherMain->sixWait;
    infoText->gameObject().SetActive(false);
    tweens.LocalMove(panel, kPanelCorner, kPanelMoveSeconds);
    tweens.Scale(panel, 1.0f, kPanelMoveSeconds);
    co_await pusherMain->oneWait;
    // The clock is filled before the flag goes up, because Update ends the chance as soon as it
    // sees the flag with no time left. Until then GaugeUp ignores gains, so the intro costs no
    // playing time.
    timeLimit = TIME_LIMIT;
    treasureFlag = true;
    ShowTime();
    pusherMain->eventFlag = false;
}

void TreasureChance::Update() {
    // The clock stands still while the camera is away from the table or jpFlag is set.
    if (!treasureFlag || !pusherMain->cameraController->atTable() || SaveLoad::I()->pusherData.jpFlag) return;
    timeLimit = std::max(0.0f, timeLimit - Time::deltaTime());
    ShowTime();
    if (timeLimit > kClockDone) return;
    // Lowered before the routine starts, so EndChance runs once per chance and GaugeUp stops
    // counting during the closing text.
    treasureFlag = false;
    StartRoutine(EndChance());
}

Routine<> TreasureChance::EndChance() {
    timeText->SetText("チャンス終了");
    co_await pusherMain->twoWait;
    timeText->SetText("");
    Fade(*gaugeAnchorGroup, 0.0f, kPanelFadeSeconds);
}

void TreasureChance::GaugeUp() {
    if (!treasureFlag || SaveLoad::I()->pusherData.jpFlag) return;
    // The edge angle sets the pace: a gain is 0.6 at angle 0 and 1.2 at 30, which fills the gauge
    // in half as many gains.
    gauge += magnification;
    if (gauge >= GAUGE_MAX) {
        // A gain past the top is not carried over.
        StartRoutine(GetBonus());
        gauge = 0.0f;
    }
    gaugeImage->fillAmount = gauge / GAUGE_MAX;
}

Routine<> TreasureChance::GetBonus() {
    const int r = Random::Range(0, 100);
    // The ticket kind is drawn only when r is 90 or more; other bonuses use up a single random
    // number.
    const Bonus bonus = BonusFor(r, r >= 90 ? Random::Range(0, 3) : 0);
    ++bonusCount;
    ++pusherMain->tally.treasureBonuses;
    TweenManager& tweens = TweenManager::I();
    Transform& popup = bonusGroup->transform();
    // Two kills are needed because the fade is registered under the group and the growth under its
    // transform. Either could still be running from the previous bonus.
    tweens.Kill(bonusGroup);
    tweens.Kill(&popup);
    popup.localScale = Vec3(0.0f);
    bonusGroup->alpha = 1.0f;

    std::string shown;
    switch (bonus) {
        case Bonus::Medal10: pusherMain->OweMedals(PrizeSource::Treasure, 10); shown = "10"; break;
        case Bonus::Medal20: pusherMain->OweMedals(PrizeSource::Treasure, 20); shown = "20"; break;
        case Bonus::Medal30: pusherMain->OweMedals(PrizeSource::Treasure, 30); shown = "30"; break;
        case Bonus::Ball: pusherMain->OweBalls(BallSource::Treasure, pusherMain->BallPrize()); shown = "BALL"; break;
        case Bonus::JPC:
        case Bonus::SJPC:
        case Bonus::PMJPC: {
            // Distance from JPC, used as the JPC_Type value and for its text. Both enums must
            // therefore keep these three kinds in the same order.
            const int kind = static_cast<int>(bonus) - static_cast<int>(Bonus::JPC);
            pusherMain->directJPChance->AddJackpotChance(static_cast<DirectJPChance::JPC_Type>(kind));
            shown = DirectJPChance::TypeText(kind);
            break;
        }
    }
    bonusText->SetText(shown + "\n<size=75%>WIN</size>");
    tweens.Scale(popup, 1.0f, kBonusGrowSeconds).SetEase(Ease::Linear);
    SoundManager::I()->SE_Play(SE_Code::トレジャー獲得, 1.0f);
    co_await Wait(1.5f);
    Fade(*bonusGroup, 0.0f, kBonusFadeSeconds);
}

}  // namespace medal
