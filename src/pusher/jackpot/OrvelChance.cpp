/*
 * Runs what follows when the ball drops into a pocket during the Orvel chance. Each of the three
 * routines handles one kind of prize: medals and the jackpot hand over to JPCMain::EndChance,
 * while Next raises the level and shoots the ball again. The level is not stored here but lives in
 * JPCMain::lotteryType, which the ring's labels and the level display are both updated from.
 */
#include "pusher/jackpot/OrvelChance.h"

#include <stdexcept>
#include <string>

#include "core/MaterialManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/Jackpot.h"

namespace medal {

void OrvelChance::RefuseLevel(int level) {
    throw std::invalid_argument("Orvel level " + std::to_string(level + 1) +
                                " has no pocket that ends the chance: every prize is Next");
}

bool OrvelChance::EndsLevel(const JPCTrigger& pocket, int level) {
    return pocket.orvelOdds[static_cast<std::size_t>(level)] != Odds::Next;
}

// Relies on Orvel1 to Orvel3 being consecutive values: Orvel3 is 2 above Orvel1 and gives level 3.
// For a type outside the three levels the text stays as it was.
void OrvelChance::ShowLevel() {
    const int level = static_cast<int>(jpcMain->lotteryType) - static_cast<int>(LotteryType::Orvel1) + 1;
    if (level >= 1 && level <= LEVELS) levelText->SetText("LEVEL " + std::to_string(level));
}

Routine<> OrvelChance::MedalTrigger(Odds odds) {
    PusherMain& main = *jpcMain->pusherMain;
    SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
    co_await main.oneWait;
    // The numeric value of the prize is the number of medals, so the enumerators must keep their
    // amounts. The debt is booked before the animation starts.
    main.OweMedals(PrizeSource::Orvel, static_cast<int>(odds));
    jpcMain->jpChanceUI->MedalWinAnimationsPlay(static_cast<int>(odds));
    co_await main.eightWait;
    jpcMain->StartRoutine(jpcMain->EndChance(false));
}

Routine<> OrvelChance::NextTrigger() {
    PusherMain& main = *jpcMain->pusherMain;
    // The type changes at once, but labels and display follow after the first wait. On Orvel3 it
    // stays as it is, so a Next there would repeat the level.
    if (jpcMain->lotteryType == LotteryType::Orvel1) {
        jpcMain->lotteryType = LotteryType::Orvel2;
    } else if (jpcMain->lotteryType == LotteryType::Orvel2) {
        jpcMain->lotteryType = LotteryType::Orvel3;
    }
    nextChallengeText->gameObject().SetActive(true);
    nextChallengeText->Play();
    SoundManager::I()->SE_Play(SE_Code::メッセージ1, 1.0f);
    co_await main.twoWait;
    jpcMain->ChangeAllText(jpcMain->lotteryType);
    ShowLevel();
    co_await main.fiveWait;
    nextChallengeText->gameObject().SetActive(false);
    jpcMain->ResetBall();
    jpcMain->ShootBall();
    jpcMain->ResetAllPockets();
}

Routine<> OrvelChance::JPTrigger() {
    PusherMain& main = *jpcMain->pusherMain;
    // Decided and saved before the animations, as every jackpot is.
    Jackpot::Commit(main, JPType::Orvel, JACKPOT);
    AchievementManager::I()->GetAchievement(Achievement::星霜の彼方);
    jpcMain->jpEffect->Emit(80);
    SoundManager::I()->SE_Play(SE_Code::JPポケット, 1.0f);
    MaterialManager::I()->SetFieldFrameColor(SaveLoad::I()->optionData.fieldFrameColor, 0.5f);
    co_await main.threeWait;
    co_await jpcMain->jpChanceUI->JackpotAnimationsPlay(JPType::Orvel, JACKPOT);
    // Started on JPCMain as a routine of its own, so this one can finish without waiting for the
    // chance to close.
    jpcMain->StartRoutine(jpcMain->EndChance(true));
}

}  // namespace medal
