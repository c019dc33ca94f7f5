#include "strike/StrikeAutoplayer.h"

#include <algorithm>

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/UiTestDriver.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeMain.h"

namespace medal {

namespace {
constexpr double kBoardShotAfter = 8.0;    // seconds into the first game: balls among the bumpers
constexpr double kDishShotAfter = 6.5;     // seconds after a switch hit: the ball is on the dish
constexpr double kMaxWinShotAfter = 2.0;   // the max-win text has popped in

StrikeMain* Director() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<StrikeMain>() : nullptr;
}
}  // namespace

void StrikeAutoplayer::Frame() {
    StrikeMain* main = Director();
    if (!main || FadeManager::I()->fadeFlag || !SaveLoad::I()->allLoadFlag) return;
    if (main->gameFlag && main->tally.games == 0 && Time::time() > kBoardShotAfter + 2.0) CaptureOnce("strike_board");
    if (StrikeClun::ClunFlag()) {
        if (clunSince_ < 0.0) clunSince_ = Time::time();
        if (Time::time() - clunSince_ > kDishShotAfter) CaptureOnce("strike_clun");
    } else {
        clunSince_ = -1.0;
    }
    if (UiTestDriver::Shown("MaxWinText")) {
        if (maxWinSince_ < 0.0) maxWinSince_ = Time::time();
        if (Time::time() - maxWinSince_ > kMaxWinShotAfter) CaptureOnce("strike_max_win");
    } else {
        maxWinSince_ = -1.0;
    }
    if (finger_.Busy()) return;
    if (walletStart_ < 0) walletStart_ = SaveLoad::I()->wallet.Balance();
    if (main->gameFlag || main->ending() || !UiTestDriver::Shown("BetControll")) return;
    // An idle moment between games: nothing of the last game may be left.
    ballsAliveIdle_ = std::max(ballsAliveIdle_, main->liveBallCount());
    const auto press = [this](const char* path) { finger_.Tap(path); };
    if (!SaveLoad::I()->wallet.CanPay(main->stake())) {
        // Out of medals: the menu banner's free top-up, as a player would take it.
        if (UiTestDriver::Shown("ResetMedalButton")) press("ResetMedalButton");
        return;
    }
    press("StartButton");
}

void StrikeAutoplayer::Report(nlohmann::json& report) {
    StrikeMain* main = Director();
    if (!main) return;
    const StrikeTally& t = main->tally;
    report["games"] = t.games;
    report["balls_launched"] = t.ballsLaunched;
    report["balls_out"] = t.ballsOut;
    report["balls_timed_out"] = t.ballsTimedOut;
    report["balls_alive_idle"] = ballsAliveIdle_;
    report["bumper_hits"] = t.bumperHits;
    report["bonus_routes"] = t.bonusRoutes;
    report["clun_entries"] = {{"red", t.clunEntries[0]}, {"blue", t.clunEntries[1]}};
    report["clun_outcomes"] = t.clunOutcomes;
    report["block_breaks"] = t.blockBreaks;
    report["block_recoveries"] = t.blockRecoveries;
    report["max_wins"] = t.maxWins;
    report["uploads_due"] = t.uploadsDue;
    report["longest_game_s"] = t.longestGameSeconds;
    report["stake_total"] = t.stakeTotal;
    report["win_total"] = t.winTotal;
    // A share of the stakes, as every game's report gives it; the bench prints percentages.
    report["return"] = t.returnPercent() / 100.0;
    report["return_se"] = t.returnStandardError() / 100.0;
    report["game_running"] = main->gameFlag || main->ending();
    const Wallet& wallet = SaveLoad::I()->wallet;
    report["wallet_start"] = walletStart_;
    report["wallet_end"] = wallet.Balance();
    report["wallet_unaccounted"] = wallet.Unaccounted();
    report["bodies_start"] = t.bodiesFirstStart;
    report["bodies_end"] = t.bodiesLastStart;
}

}  // namespace medal
