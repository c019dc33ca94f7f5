/*
 * Shows the stake, the wins and the free-spin screens, and turns button pushes into changes of the
 * bet level or calls to the director. The figures live in vs_Main; this class reads them when it
 * writes a text, so they must be up to date before a display routine starts. Win displays count up
 * in their own text first and then start a second count that carries the amount into the total.
 * The free-spin screens run in pairs: ShowGetFreeSpins before StartFreeSpin, EndFreeSpins before
 * EndFreeSpin.
 */
#include "videoslot/VS_UI.h"

#include <algorithm>
#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "videoslot/SlotTables.h"
#include "videoslot/VS_Main.h"

namespace medal {

namespace {
constexpr float kWinCountSeconds = 1.0f;
constexpr float kWinHoldSeconds = 1.0f;
constexpr float kWinLeaveSeconds = 1.0f;
constexpr float kWinLeaveY = 370.0f;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowScale = 1.5f;
constexpr float kBigWinHoldSeconds = 5.0f;
constexpr float kBigWinCloseSeconds = 3.0f;
constexpr float kTotalCountSeconds = 1.0f;
constexpr float kAwardPanelSeconds = 0.5f;
constexpr float kAwardWindowSeconds = 0.25f;
constexpr float kStripSpinSeconds = 2.0f;
// At a pitch of 175 this passes ten pictures a second, about twenty during the two-second spin.
constexpr float kStripSpeed = 1750.0f;  // design units per second
constexpr float kStripPitch = 175.0f;   // one picture of the strip
constexpr float kStripSettleSeconds = 1.0f;
constexpr float kEndPanelSeconds = 1.0f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

void SetAlpha(Text& text, float alpha) { text.color.a = alpha; }

// The effect's object must carry a Text as well, since the result is dereferenced unchecked.
Text& TextOf(TextEffect& effect) { return *effect.gameObject().GetComponent<Text>(); }
}  // namespace

int VS_UI::ClampBetLV(int saved) { return std::clamp(saved, SlotTables::MIN_BET_LV, SlotTables::MAX_BET_LV); }

// Only a press at exactly the maximum wraps to the minimum. A step that would pass the maximum
// stops there first, so one more press is needed to wrap.
int VS_UI::BetUp(int betLV, int step) {
    if (betLV >= SlotTables::MAX_BET_LV) return betLV == SlotTables::MAX_BET_LV ? SlotTables::MIN_BET_LV : betLV;
    return std::min(betLV + step, SlotTables::MAX_BET_LV);
}

// The step is added, so callers pass a negative one: level 15 with -10 gives 5, while level 5 with
// -10 gives -5 and is raised to the minimum. A further press at the minimum wraps to the maximum.
int VS_UI::BetDown(int betLV, int step) {
    if (betLV < 2) return betLV == SlotTables::MIN_BET_LV ? SlotTables::MAX_BET_LV : betLV;
    const int lowered = betLV + step;
    return lowered <= 0 ? SlotTables::MIN_BET_LV : lowered;
}

// The ratio is a whole-number division, so a win of 4.9 stakes counts as 4 and gives level 1.
// Level 2 needs five full stakes, level 1 needs two.
int VS_UI::WinSoundLevel(int winValue, int betLV) {
    const int ratio = winValue / SlotTables::Stake(betLV);
    if (ratio > 4) return 2;
    if (ratio > 1) return 1;
    return 0;
}

// Length of the count-up in seconds; the higher tiers count longer.
float VS_UI::BigWinSeconds(int winValue, int betLV) {
    const int ratio = winValue / SlotTables::Stake(betLV);
    if (ratio >= SlotTables::SUPER_MEGA_WIN_RATIO) return 20.0f;
    if (ratio >= SlotTables::MEGA_WIN_RATIO) return 15.0f;
    return 10.0f;
}

// Picks the picture that stands at x = 0 before the final glide of five pictures, so that the wild
// ends there. With 12 pictures and wild index 2 the start is (12 + 2 - 5) % 12 = 9, and five
// further on is 14 % 12 = 2. Adding the length first keeps a small wild index from going negative.
int VS_UI::StripStartIndex(int stripLength, int wildSymbol) { return (stripLength + wildSymbol - 5) % stripLength; }

void VS_UI::Start() { StartRoutine(ReadSavedBet()); }

// Writes the label once with the current level, so that it is filled while the save is still
// loading. The clamped level is then put back into the save data, which keeps both copies equal.
Routine<> VS_UI::ReadSavedBet() {
    WriteSelectBet();
    co_await WaitUntil([] { return SaveLoad::I()->videoSlotData.loadFlag; });
    vs_Main->betLV = ClampBetLV(SaveLoad::I()->videoSlotData.betLV);
    SaveLoad::I()->videoSlotData.betLV = vs_Main->betLV;
    WriteSelectBet();
}

void VS_UI::WriteSelectBet() { selectBetText->SetText("BET\n" + std::to_string(SlotTables::Stake(vs_Main->betLV))); }

void VS_UI::BetUpButtonPush(int value) {
    vs_Main->betLV = BetUp(vs_Main->betLV, value);
    WriteSelectBet();
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_UI::BetDownButtonPush(int value) {
    vs_Main->betLV = BetDown(vs_Main->betLV, value);
    WriteSelectBet();
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void VS_UI::GameStartButtonPush() { vs_Main->PaidGameStart(); }

void VS_UI::ShowGameStake() {
    totalBetText->SetText("BET " + std::to_string(SlotTables::Stake(vs_Main->betLV)));
    totalWinText->SetText("0");
}

void VS_UI::ShowNotMedal() {
    notMedalTextEffect->gameObject().SetActive(true);
    notMedalTextEffect->Play();
}

void VS_UI::ShowBetControls() { betControllObj->SetActive(true); }
void VS_UI::HideBetControls() { betControllObj->SetActive(false); }

void VS_UI::ShowFreeSpinsLeft() {
    freeSpinsLeftText->SetText("FREE SPINS LEFT:" + std::to_string(vs_Main->freeSpinLeft));
    freeSpinsLeftText->gameObject().SetActive(true);
}

// Expects vs_Main->totalWin to include winValue already: the total's count starts from the
// difference. With a total of 500 and a win of 120 it runs from 380 to 500.
Routine<> VS_UI::WinAnimation(int winValue) {
    TweenManager& tweens = TweenManager::I();
    Transform& tf = winText->transform();
    winText->color = kGrey;
    tf.localPosition = Vec3{0.0f};
    tf.localScale = Vec3{1.0f};
    winText->SetText("0");
    winText->gameObject().SetActive(true);
    // The tween runs over a fraction, and the shown amount is cut to a whole number: a win of 250
    // at 0.5 shows 125.
    Tween count = tweens.Value(winText, 0.0f, 1.0f, kWinCountSeconds, [this, winValue](float t) {
        winText->SetText(std::to_string(static_cast<int>(winValue * t)));
    });
    constexpr std::array<SE_Code, 3> kSounds{SE_Code::配当1, SE_Code::配当2, SE_Code::配当3};
    SoundManager::I()->SE_Play(kSounds[WinSoundLevel(winValue, vs_Main->betLV)], 1.0f);
    co_await WaitWhile([count] { return count.IsPlaying(); });
    co_await Wait(kWinHoldSeconds);
    tweens.LocalMoveAxis(tf, Axis::Y, kWinLeaveY, kWinLeaveSeconds).SetEase(Ease::Linear);
    tweens.Scale(tf, 0.0f, kWinLeaveSeconds).SetEase(Ease::Linear);
    tweens.Value(winText, 1.0f, 0.0f, kWinLeaveSeconds, [this](float a) { SetAlpha(*winText, a); })
        .SetEase(Ease::Linear);
    // The two waits add up to the one second of leaving, so the total starts counting while the
    // win text is still fading.
    co_await Wait(0.75f);
    StartRoutine(AddTotalWinAnimation(vs_Main->totalWin - winValue));
    co_await Wait(0.25f);
    winText->gameObject().SetActive(false);
}

// Like WinAnimation, expects totalWin to include winValue already. The total starts counting only
// after the count-up, the hold and the closing time have passed.
Routine<> VS_UI::BigWinAnimation(int winValue) {
    TweenManager& tweens = TweenManager::I();
    SoundManager& sound = *SoundManager::I();
    const int betLV = vs_Main->betLV;
    backEffect->SetActive(true);
    medalEffect->SetActive(true);
    Text& tierText = TextOf(*bigWinTextEffect);
    tierText.SetText("BIG WIN!");
    bigWinTextEffect->gameObject().SetActive(true);
    bigWinTextEffect->Play();
    bigWinValueText->color = kGrey;
    bigWinValueText->transform().localScale = Vec3{1.0f};
    bigWinValueText->SetText("0");
    bigWinValueText->gameObject().SetActive(true);
    // Must be reset before the count starts, because the tween's callback uses it to announce each
    // tier once.
    bigWinTier_ = 0;
    Tween count = tweens.Value(bigWinValueText, 0.0f, 1.0f, BigWinSeconds(winValue, betLV), [this, winValue, betLV](float t) {
        const int shown = static_cast<int>(winValue * t);
        bigWinValueText->SetText(std::to_string(shown));
        const char* next = nullptr;
        // Compares the amount shown so far, not the final win, so the title changes as the count
        // passes each threshold. One step raises the tier by one at most; if a step passes both
        // thresholds, the second title follows on the next step.
        if (bigWinTier_ == 0 && shown >= betLV * SlotTables::MEGA_WIN_RATIO * SlotTables::BASIS_BET) {
            bigWinTier_ = 1;
            next = "MEGA WIN!";
        } else if (bigWinTier_ == 1 && shown >= betLV * SlotTables::SUPER_MEGA_WIN_RATIO * SlotTables::BASIS_BET) {
            bigWinTier_ = 2;
            next = "SUPER\nMEGA WIN!";
        }
        if (!next) return;
        TextOf(*bigWinTextEffect).SetText(next);
        bigWinTextEffect->Reset();
        bigWinTextEffect->Play();
        SoundManager::I()->SE_Play(SE_Code::ダイレクトWIN, 1.0f);
    });
    sound.BGM_Play(BGM_Code::ビッグWIN);
    co_await WaitWhile([count] { return count.IsPlaying(); });

    // A second text with the final amount grows to 1.5 times its size while fading out, over the
    // still visible count.
    Transform& glow = bigWinValueGlowText->transform();
    glow.localScale = Vec3{1.0f};
    bigWinValueGlowText->color = kGrey;
    bigWinValueGlowText->SetText(std::to_string(winValue));
    bigWinValueGlowText->gameObject().SetActive(true);
    tweens.Scale(glow, kGlowScale, kGlowSeconds);
    tweens.Value(bigWinValueGlowText, 1.0f, 0.0f, kGlowSeconds, [this](float a) { SetAlpha(*bigWinValueGlowText, a); });
    medalEffect->SetActive(false);
    sound.BGM_Stop();
    sound.SE_Play(SE_Code::ビッグWIN終了, 1.0f);
    co_await Wait(kBigWinHoldSeconds);

    tweens.Value(bigWinValueText, 1.0f, 0.0f, kGlowSeconds, [this](float a) { SetAlpha(*bigWinValueText, a); });
    tweens.Scale(bigWinValueText->transform(), 2.0f, kGlowSeconds);
    bigWinTextEffect->Continue();
    backEffect->SetActive(false);
    // A big win can come during free spins, so the flag decides which music resumes.
    sound.BGM_Play(vs_Main->freeSpinFlag ? BGM_Code::フリースピン : BGM_Code::ビデオスロットメイン);
    co_await Wait(kBigWinCloseSeconds);
    bigWinTextEffect->gameObject().SetActive(false);
    StartRoutine(AddTotalWinAnimation(vs_Main->totalWin - winValue));
    bigWinValueText->gameObject().SetActive(false);
    bigWinValueGlowText->gameObject().SetActive(false);
}

// The target is read from vs_Main at each step, so the count follows a total that changes
// meanwhile. From 380 to 500, the halfway step shows 440.
Routine<> VS_UI::AddTotalWinAnimation(int from) {
    Tween count = TweenManager::I().Value(totalWinText, 0.0f, 1.0f, kTotalCountSeconds, [this, from](float t) {
        totalWinText->SetText(std::to_string(static_cast<int>(from + (vs_Main->totalWin - from) * t)));
    });
    co_await WaitWhile([count] { return count.IsPlaying(); });
    // Writes the exact total at the end, free of float rounding.
    totalWinText->SetText(std::to_string(vs_Main->totalWin));
}

Routine<> VS_UI::ShowGetFreeSpins() {
    // Comes first because the texts and the strip below read freeSpinLeft and the wild symbol.
    vs_Main->FreeSpinAward();
    GetFreeSpinUI& ui = getFreeSpinUI;
    TweenManager& tweens = TweenManager::I();
    ui.getFreeSpinsObj->SetActive(true);
    ui.getFreeSpinsText->SetText("YOU WON\n<size=100>" + std::to_string(vs_Main->freeSpinLeft) + "</size>\nFREE SPINS");
    // Both scales only have somewhere to go if they start away from 1; StartFreeSpin sets them to
    // 2 and 0 for the next award.
    tweens.Scale(ui.getFreeSpinsText->transform(), 1.0f, kAwardPanelSeconds).SetEase(Ease::OutBounce);
    tweens.Scale(*ui.extraWildWindowRectTF, 1.0f, kAwardWindowSeconds).SetEase(Ease::Linear);
    freeSpinsLeftText->SetText("FREE SPINS LEFT:" + std::to_string(vs_Main->freeSpinLeft));
    freeSpinsLeftText->gameObject().SetActive(true);
    SoundManager::I()->BGM_Stop();
    SoundManager::I()->SE_Play(SE_Code::フリースピン1, 1.0f);

    const int length = static_cast<int>(ui.symbolsRectTF.size());
    for (float spun = 0.0f; spun < kStripSpinSeconds; spun += Time::deltaTime()) {
        for (int i = 0; i < length; ++i) {
            Transform& picture = *ui.symbolsRectTF[i];
            picture.localPosition.x -= kStripSpeed * Time::deltaTime();
            // A picture that has left on the left side is put one pitch behind its predecessor in
            // the list, with index 0 following the last one. This makes the strip endless.
            if (picture.localPosition.x < -kStripPitch) {
                picture.localPosition.x = ui.symbolsRectTF[(i + length - 1) % length]->localPosition.x + kStripPitch;
            }
        }
        co_await NextFrame();
    }

    const int first = StripStartIndex(length, Index(vs_Main->wildSymbol()));
    std::vector<float> startX(length);
    // Lays the strip out afresh from x = 0, replacing whatever positions the spin ended on.
    for (int k = 0; k < length; ++k) startX[(first + k) % length] = kStripPitch * k;
    for (float c = 0.0f;;) {
        // Progress is capped at 1 and applied before the loop ends, so the last step lands on the
        // curve's end value. If that is 1, the wild moves from 875 to 0.
        c = std::min(1.0f, c + Time::deltaTime() / kStripSettleSeconds);
        for (int i = 0; i < length; ++i) {
            ui.symbolsRectTF[i]->localPosition.x = startX[i] - 5.0f * kStripPitch * ui.curve.Evaluate(c);
        }
        if (c >= 1.0f) break;
        co_await NextFrame();
    }
    // The start button appears only now, once the wild has been revealed.
    ui.startFreeSpinsButton->gameObject().SetActive(true);
    SoundManager::I()->SE_Play(SE_Code::フリースピン2, 1.0f);
}

// Closes the award panel and restores its starting scales before the director begins the free
// spins.
void VS_UI::StartFreeSpin() {
    GetFreeSpinUI& ui = getFreeSpinUI;
    ui.getFreeSpinsObj->SetActive(false);
    ui.startFreeSpinsButton->gameObject().SetActive(false);
    ui.getFreeSpinsText->transform().localScale = Vec3{2.0f};
    ui.extraWildWindowRectTF->localScale = Vec3{0.0f};
    vs_Main->FreeSpinStart();
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
}

Routine<> VS_UI::EndFreeSpins() {
    EndFreeSpinUI& ui = endFreeSpinUI;
    ui.endFreeSpinsObj->SetActive(true);
    SoundManager::I()->BGM_Stop();
    SoundManager::I()->SE_Play(SE_Code::フィーバー終了ジングル, 1.0f);
    ui.winValueText->SetText(std::to_string(vs_Main->freeSpinWinValue));
    // Starts flat so that the amount can grow into view; the button is held back until the growth
    // ends.
    ui.winValueRectTF->localScale = Vec3{0.0f, 0.0f, 1.0f};
    Tween grow = TweenManager::I().Scale(*ui.winValueRectTF, 1.0f, kEndPanelSeconds).SetEase(Ease::OutBack);
    co_await WaitWhile([grow] { return grow.IsPlaying(); });
    ui.endFreeSpinsButton->gameObject().SetActive(true);
}

// Clears the end panel and the counter of spins left before handing over to the director.
void VS_UI::EndFreeSpin() {
    endFreeSpinUI.endFreeSpinsObj->SetActive(false);
    endFreeSpinUI.endFreeSpinsButton->gameObject().SetActive(false);
    freeSpinsLeftText->gameObject().SetActive(false);
    vs_Main->FreeSpinEnd();
    SoundManager::I()->SE_Play(SE_Code::フリースピン2, 1.0f);
}

void VS_UI::OnDestroy() {
    TweenManager& tweens = TweenManager::I();
    // The value tweens are keyed by the text they write, and their callbacks use this object, so
    // they must not outlive it.
    for (const void* target : {static_cast<const void*>(winText), static_cast<const void*>(bigWinValueText),
                               static_cast<const void*>(bigWinValueGlowText), static_cast<const void*>(totalWinText)}) {
        tweens.Kill(target);
    }
}

}  // namespace medal
