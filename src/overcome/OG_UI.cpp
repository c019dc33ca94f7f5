/*
 * Turns button presses into a bet and a paid start, and shows the game's state as text. The bet
 * comes from the save in Start, changes through BetButtonPush and goes to the director in
 * StartButtonPush, which hides the bet controls until ShowBetControls. Announcements go through
 * PlayLabel, while the hold count is polled in Update.
 */
#include "overcome/OG_UI.h"

#include <string>

#include "core/FontManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "overcome/OvercomeMain.h"
#include "overcome/OvercomeRules.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"

namespace medal {

void OG_UI::Start() {
    selectBet = SaveLoad::I()->overcomeData.bet;
    ShowSelectBet();
}

// Rewrites the label only when the count changes; shownHeld_ starts at -1, so a count of 0 is
// still drawn the first time.
void OG_UI::Update() {
    const int held = overcomeMain->heldBalls();
    if (held == shownHeld_) return;
    shownHeld_ = held;
    holdText->SetText("HOLD\n" + std::to_string(held));
}

void OG_UI::ShowSelectBet() { selectBetText->SetText("BET\n" + std::to_string(selectBet)); }

void OG_UI::BetButtonPush(int value) {
    selectBet = OvercomeRules::StepBet(selectBet, value);
    ShowSelectBet();
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void OG_UI::StartButtonPush() {
    if (overcomeMain->gameFlag) return;
    const int have = SaveLoad::I()->wallet.Balance();
    int bet = selectBet;
    if (have < bet) {
        if (have < OvercomeData::MIN_BET) {
            PlayLabel(*notEnoughMedalsText, notEnoughMedalsText->str());
            return;
        }
        // All in: the game is played with every medal held.
        bet = have;
        // The lowered bet also stays selected: with 100 selected and 37 medals held, 37 is staked
        // and shown, provided it reaches MIN_BET.
        selectBet = bet;
        ShowSelectBet();
    }
    // A refused payment leaves the bet controls up, so the player can press again.
    if (!overcomeMain->PaidGameStart(bet)) return;
    betControllObj->SetActive(false);
    SoundManager::I()->SE_Play(SE_Code::ゲームスタート2, 1.0f);
}

void OG_UI::ShowGameStart() {
    // The last game's announcements leave the screen to the new one.
    for (Text* label : {pocketResultText, ballCountText, clunTotalText, repeatText, rushEndText}) {
        label->gameObject().SetActive(false);
    }
    totalBetText->SetText("BET " + std::to_string(overcomeMain->totalBet));
    multiplierText->SetText("x0");
    totalWinText->SetText("0");
}

void OG_UI::ShowMultiplier(int multiplier, int totalWin) {
    multiplierText->SetText("x" + std::to_string(multiplier));
    PlayLabel(*totalWinText, std::to_string(totalWin));
}

void OG_UI::ShowBetControls() { betControllObj->SetActive(true); }

// A value of -1 means out and 0 means hold; other values are shown as the multiplier. So (0, 3)
// reads HOLD x3, while (4, 1) reads x4 and ignores holdOdds.
void OG_UI::WinOddsAnimationPlay(int value, int holdOdds) {
    const FontManager& fonts = *FontManager::I();
    if (value == -1) {
        pocketResultText->look = fonts.GetBlacksmithMaterial(FontManager::BlacksmithType::SilverText);
        PlayLabel(*pocketResultText, "OUT");
        return;
    }
    pocketResultText->look = fonts.GetBlacksmithMaterial(FontManager::BlacksmithType::GoldText);
    PlayLabel(*pocketResultText, value == 0 ? "HOLD\nx" + std::to_string(holdOdds) : "x" + std::to_string(value));
}

void OG_UI::ShowTotal(Text& label, const std::string& text) {
    // A total stands alone: the pocket and repeat announcements under it are done.
    for (Text* other : {pocketResultText, repeatText, ballCountText}) other->gameObject().SetActive(false);
    PlayLabel(label, text);
}

void OG_UI::PlayLabel(Text& label, const std::string& text) {
    label.SetText(text);
    label.gameObject().SetActive(true);
    // The effect is played after the label is activated; a label without one simply appears.
    if (TextEffect* effect = label.gameObject().GetComponent<TextEffect>()) effect->Play();
}

}  // namespace medal
