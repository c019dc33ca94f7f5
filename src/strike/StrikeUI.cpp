/*
 * Drives the strike game's screen: bet choice, running texts and the win animations. Start
 * restores the saved bet and launches the label routine, and the start button hands control to
 * StrikeMain's GameStart. While a game runs, the Show methods rewrite single texts, and the win
 * routines apply a pocket's effect to StrikeMain as they display it. Shared state is the bet level
 * and the bonus values held in StrikeMain, plus textBonusType, which ties the alternating label to
 * the number Update writes. Wins are kept in units per bet level and multiplied by betLV only for
 * display.
 */
#include "strike/StrikeUI.h"

#include <string>

#include "core/ChanceMessage.h"
#include "core/FontManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "strike/StrikeMain.h"

namespace medal {

namespace {
constexpr float kClunWinSeconds = 8.0f;
constexpr float kBonusTitleSeconds = 1.0f;
constexpr float kBonusValueSeconds = 6.0f;
constexpr float kBonusFadeSeconds = 0.5f;
// Counted from the start of the fade, not its end: with a 0.5 s fade the texts stay active, but
// invisible, for another 1.5 s.
constexpr float kBonusAfterFadeSeconds = 2.0f;
constexpr float kMaxWinQuietSeconds = 1.0f;
constexpr float kMaxWinShowSeconds = 10.0f;
constexpr float kMaxWinAfterSeconds = 2.0f;

using SamarinType = FontManager::SamarinType;

// The result of GetComponent is dereferenced unchecked, so an effect passed here must sit on an
// object that also carries a Text.
Text& TextOf(TextEffect& effect) { return *effect.gameObject().GetComponent<Text>(); }

void Write(TextEffect& effect, const std::string& text) { TextOf(effect).SetText(text); }

// Without a FontManager the text keeps the look it had.
void Look(TextEffect& effect, SamarinType type) {
    if (FontManager* fonts = FontManager::I()) TextOf(effect).look = fonts->GetSamarinMaterial(type);
}

void ShowAndPlay(TextEffect& effect) {
    effect.gameObject().SetActive(true);
    effect.Play();
}

std::string Bet(int stake) { return "BET\n" + std::to_string(stake); }
}  // namespace

// A saved level that is not in betLVList matches nothing and leaves the current selection as it
// is.
void StrikeUI::Start() {
    const int saved = SaveLoad::I()->strikeData.betLV;
    for (std::size_t i = 0; i < betLVList.size(); ++i) {
        if (betLVList[i] == saved) SelectBet(static_cast<int>(i));
    }
    StartRoutine(BonusTextChangeAnimation());
}

// Rewriting the value every frame means a raised bonus, a new bet or a switched label shows up
// without anyone notifying the screen.
void StrikeUI::Update() {
    const int value = textBonusType == BonusType::Red ? strikeMain->redBonus : strikeMain->blueBonus;
    Write(*bonusValueTextEffect, std::to_string(value * strikeMain->betLV));
}

// The level goes into StrikeMain before stake() is read for the selector text. The index must lie
// within betLVList, since it is not checked here.
void StrikeUI::SelectBet(int index) {
    betArrayNo = index;
    strikeMain->betLV = betLVList[static_cast<std::size_t>(index)];
    selectBetText->SetText(Bet(strikeMain->stake()));
}

void StrikeUI::GameStartButtonPush() {
    // This only asks whether the wallet covers the stake; no medals are taken here.
    if (!SaveLoad::I()->wallet.CanPay(strikeMain->stake())) {
        ShowAndPlay(*notMedalTextEffect);
        return;
    }
    // Hidden until ShowBetControls, which keeps the bet level fixed during play; the displayed
    // wins are multiplied by it.
    betControllObj->SetActive(false);
    SoundManager::I()->SE_Play(SE_Code::ゲームスタート2, 1.0f);
    strikeMain->StartRoutine(strikeMain->GameStart());
}

void StrikeUI::BetUpButtonPush() {
    SelectBet((betArrayNo + 1) % static_cast<int>(betLVList.size()));
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void StrikeUI::BetDownButtonPush() {
    const int count = static_cast<int>(betLVList.size());
    // Adding count keeps the left side from going negative: from index 0 with 19 levels, (0 + 19 -
    // 1) % 19 gives 18, the last level, whereas -1 % 19 would stay -1.
    SelectBet((betArrayNo + count - 1) % count);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void StrikeUI::BumperWinTextUpdate() {
    Write(*bumperWinValueTextEffect, std::to_string(strikeMain->bumperOdds * strikeMain->betLV) + "<size=50%>WIN</size>");
    bumperWinValueTextEffect->Play();
}

// Meant for the five non-bonus pockets; the two bonus ones go to BonusWinAnimation. The outcome is
// applied before the first wait, so the game state changes at once and the 8 seconds are display
// only.
Routine<> StrikeUI::ClunWinAnimation(ClunOdds odds) {
    StrikeMain& main = *strikeMain;
    TextEffect& text = *clunWinTextEffect;
    const auto winText = [&main](int paid) { return std::to_string(main.betLV * paid) + "\n<size=150>WIN</size>"; };
    switch (odds) {
        case ClunOdds::BlockRecover:
            Look(text, SamarinType::Orvel);
            Write(text, "BLOCK\nRECOVER");
            main.RecoverBlocks();
            break;
        case ClunOdds::BallPlus:
            Look(text, SamarinType::PremiumJP);
            Write(text, "BALL\nPLUS");
            main.AddStockBall();
            break;
        case ClunOdds::BlockWinUP:
            Look(text, SamarinType::PremiumJP);
            Write(text, "BUMPER\nWIN UP");
            main.BumperOddsUP();
            break;
        case ClunOdds::WIN25:
            Look(text, SamarinType::GoldText);
            Write(text, winText(kClunWin25Paid));
            main.AddWin(kClunWin25Paid);
            break;
        case ClunOdds::WIN50:
            Look(text, SamarinType::GoldText);
            Write(text, winText(kClunWin50Paid));
            main.AddWin(kClunWin50Paid);
            break;
        case ClunOdds::RedBonus:
        case ClunOdds::BlueBonus:
            break;  // the bonus pockets have their own animation
    }
    ShowAndPlay(text);
    // Each pocket handled here also raises the red bonus, whatever it paid.
    main.RaiseRedBonus();
    SoundManager::I()->SE_Play(SE_Code::JP抽選終了ファンファーレ, 1.0f);
    co_await Wait(kClunWinSeconds);
    text.gameObject().SetActive(false);
}

Routine<> StrikeUI::BonusWinAnimation(ClunOdds odds) {
    StrikeMain& main = *strikeMain;
    const bool blue = odds == ClunOdds::BlueBonus;
    const int value = blue ? main.blueBonus : main.redBonus;
    Look(*bonusWinTextEffect, blue ? SamarinType::Bingo : SamarinType::Next);
    Write(*bonusWinTextEffect, blue ? "BLUE\nBONUS" : "RED\nBONUS");
    Write(*bonusWinValueTextEffect, std::to_string(value * main.betLV) + "\n<size=75%>WIN</size>");
    // AddWin takes the value without the bet level: a bonus of 40 at bet level 10 shows 400 but
    // adds 40.
    main.AddWin(value);
    // The previous run faded the group to 0, so without this reset a second bonus would play
    // unseen.
    bonusWinGroup->alpha = 1.0f;
    ShowAndPlay(*bonusWinTextEffect);
    backEffect->SetActive(true);
    SoundManager::I()->SE_Play(SE_Code::フィーバー突入, 1.0f);
    co_await Wait(kBonusTitleSeconds);
    ShowAndPlay(*bonusWinValueTextEffect);
    co_await Wait(kBonusValueSeconds);
    backEffect->SetActive(false);
    // A local pointer lets the tween's callbacks copy the group itself instead of reaching through
    // this object.
    CanvasGroup* group = bonusWinGroup;
    TweenManager::I().To(group, [group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
                         kBonusFadeSeconds);
    co_await Wait(kBonusAfterFadeSeconds);
    bonusWinTextEffect->gameObject().SetActive(false);
    bonusWinValueTextEffect->gameObject().SetActive(false);
}

// Takes 1 + 10 + 2 = 13 seconds, and only then starts GameEnd, so the game's end waits for the
// whole show.
Routine<> StrikeUI::MaxWinAnimation() {
    SoundManager::I()->BGM_Stop();
    co_await Wait(kMaxWinQuietSeconds);
    ShowAndPlay(*maxwinTextEffect);
    backEffect->SetActive(true);
    SoundManager::I()->SE_Play(SE_Code::JPファンファーレ, 1.0f);
    co_await Wait(kMaxWinShowSeconds);
    backEffect->SetActive(false);
    co_await Wait(kMaxWinAfterSeconds);
    maxwinTextEffect->gameObject().SetActive(false);
    strikeMain->StartRoutine(strikeMain->GameEnd());
    SoundManager::I()->SE_Play(SE_Code::ボールアウト, 1.0f);
}

// Never finishes. The first wait comes before the loop so that the initial label also stands for
// its full 3 seconds; changing textBonusType makes Update write the other bonus's value.
Routine<> StrikeUI::BonusTextChangeAnimation() {
    const WaitSeconds labelWait(BONUS_LABEL_SECONDS);
    co_await labelWait;
    while (true) {
        if (textBonusType == BonusType::Blue) {
            bonusText->SetText("RED\nBONUS");
            if (FontManager* fonts = FontManager::I()) bonusText->look = fonts->GetSamarinMaterial(SamarinType::Next);
            textBonusType = BonusType::Red;
        } else {
            bonusText->SetText("BLUE\nBONUS");
            if (FontManager* fonts = FontManager::I()) bonusText->look = fonts->GetSamarinMaterial(SamarinType::Bingo);
            textBonusType = BonusType::Blue;
        }
        bonusValueTextEffect->Play();
        co_await labelWait;
    }
}

void StrikeUI::ShowGameStart() {
    const StrikeMain& main = *strikeMain;
    Write(*totalWinValueTextEffect, std::to_string(main.totalWin));
    Write(*bumperWinValueTextEffect, std::to_string(main.bumperOdds * main.betLV) + "<size=50%>WIN</size>");
    Write(*blockCountTextEffect, "30回");
    totalBetText->SetText("BET " + std::to_string(main.stake()));
    outTextEffect->gameObject().SetActive(false);
}

// totalWin is held per bet level, hence the multiplication: 25 at level 4 reads 100.
void StrikeUI::ShowTotalWin() {
    Write(*totalWinValueTextEffect, std::to_string(strikeMain->totalWin * strikeMain->betLV));
    totalWinValueTextEffect->Play();
}

void StrikeUI::ShowHitsLeft(int hits) {
    Write(*blockCountTextEffect, std::to_string(hits) + "回");
    blockCountTextEffect->Play();
}

// Stays visible until the next ShowGameStart hides it.
void StrikeUI::ShowOut() { ShowAndPlay(*outTextEffect); }

void StrikeUI::ShowBetControls() { betControllObj->SetActive(true); }

void StrikeUI::ShowChanceMessage(BonusType type) {
    ChanceMessage::I()->ShowMessage(type == BonusType::Red ? ChanceMessage::MessageType::RedBonusChance
                                                           : ChanceMessage::MessageType::BlueBonusChance);
}

}  // namespace medal
