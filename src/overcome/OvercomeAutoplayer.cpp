/*
 * Drives the game by tapping its on-screen buttons and turns the director's tally into a JSON
 * report. Frame does nothing while a tap is in progress, a fade runs or the save is still loading;
 * otherwise it looks for moments to capture and then makes at most one tap. Report reads the
 * counters of the director in the active scene and derives the return figures from them.
 */
#include "overcome/OvercomeAutoplayer.h"

#include <cmath>

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "overcome/OG_ClunMain.h"
#include "overcome/OvercomeMain.h"
#include "overcome/RushChance.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/UiTestDriver.h"

namespace medal {

namespace {
constexpr int kMomentFrames = 45;  // a moment is written this long after it began, once it shows

OvercomeMain* Director() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<OvercomeMain>() : nullptr;
}
}  // namespace

void OvercomeAutoplayer::CaptureMoments(const OvercomeMain& main) {
    if (!capture) return;
    // Counts passes through this method, not screen frames, as Frame returns early while the
    // finger is busy. It falls to 0 between games and during the clun lottery.
    stageFrames_ = main.gameFlag && !main.clunMain->lotteryFlag ? stageFrames_ + 1 : 0;
    if (stageFrames_ == kMomentFrames) CaptureOnce("stage1");
    if (main.tally.routes[OvercomeTally::SecondStage] > 0 && main.gameFlag && stageFrames_ > kMomentFrames * 2) {
        CaptureOnce("stage2");
    }
    if (main.tally.holds > seenHolds_) {
        seenHolds_ = main.tally.holds;
        // The increment below runs in the same pass, so the count goes 1 to 2 at once and reaches
        // 45 after 43 more passes. It then runs on past 45, so nothing more is captured until
        // another hold restarts it.
        holdFrames_ = 1;
    }
    if (holdFrames_ > 0 && ++holdFrames_ == kMomentFrames) CaptureOnce("hold");
    // lotteryFlag is up about seven seconds before the first launch, so the ball count is needed
    // to get a ball into the picture.
    if (main.clunMain->lotteryFlag && main.clunMain->launchedBalls() > 0) CaptureOnce("clun");
    if (main.clunMain->rushChance->lotteryFlag) CaptureOnce("rush");
    if (UiTestDriver::Shown("ChanceMessage/MainText")) CaptureOnce("rush-banner");
    if (UiTestDriver::Shown("RushInfoWindow")) CaptureOnce("rush-info");
    if (UiTestDriver::Shown("RushEndText")) CaptureOnce("rush-end");
}

void OvercomeAutoplayer::Frame() {
    if (finger_.Busy()) return;
    OvercomeMain* main = Director();
    if (!main || FadeManager::I()->fadeFlag || !SaveLoad::I()->allLoadFlag) return;
    CaptureMoments(*main);
    const auto press = [this](const char* path) { finger_.Tap(path); };
    // The rush and retry buttons are tried before the gameFlag test, so they are answered even
    // while a game is running.
    if (UiTestDriver::Usable("RushStartButton")) return press("RushStartButton");
    if (UiTestDriver::Usable("RushRewardWindow/MainWindow/WindowImage/ShowButton")) return press("RushRewardWindow/MainWindow/WindowImage/ShowButton");
    if (main->gameFlag || !UiTestDriver::Shown("GameStartButton")) return;
    if (!SaveLoad::I()->wallet.CanPay(10)) {
        if (UiTestDriver::Shown("ResetMedalButton")) press("ResetMedalButton");
        return;
    }
    press("GameStartButton");
}

void OvercomeAutoplayer::Report(nlohmann::json& report) {
    OvercomeMain* main = Director();
    if (!main) return;
    const OvercomeTally& t = main->tally;
    report["games"] = t.games;
    report["games_ended"] = t.gamesEnded;
    report["routes"] = {{"stage1", t.routes[OvercomeTally::FirstStage]}, {"stage2", t.routes[OvercomeTally::SecondStage]},
                        {"hold", t.routes[OvercomeTally::Hold]},         {"out", t.routes[OvercomeTally::Out]},
                        {"clun", t.routes[OvercomeTally::Clun]},         {"rush", t.routes[OvercomeTally::Rush]}};
    nlohmann::json multipliers = nlohmann::json::object();
    for (const auto& [m, n] : t.multipliers) multipliers[std::to_string(m)] = n;
    report["multipliers"] = multipliers;
    // Both name tables are read by index, so kKinds must keep the order of Odds (index 7 is Hold)
    // and kBoards that of the tally's boards. A kind without hits is left out of its board.
    static constexpr const char* kKinds[ODDS_COUNT] = {"x?", "x1", "x2", "x3", "x4", "next1", "next2", "hold", "out", "rush"};
    static constexpr const char* kBoards[OvercomeTally::BOARD_COUNT] = {"stage1", "stage2", "clun", "rush"};
    nlohmann::json hits = nlohmann::json::object();
    for (std::size_t b = 0; b < OvercomeTally::BOARD_COUNT; ++b) {
        nlohmann::json board = nlohmann::json::object();
        for (std::size_t k = 0; k < ODDS_COUNT; ++k) {
            if (t.pocketHits[b][k] > 0) board[kKinds[k]] = t.pocketHits[b][k];
        }
        hits[kBoards[b]] = board;
    }
    report["pocket_hits"] = hits;
    report["holds"] = t.holds;
    report["clun_lotteries"] = t.clunLotteries;
    report["clun_balls_launched"] = t.clunBallsLaunched;
    report["clun_balls_counted"] = t.clunBallsCounted;
    report["rush_chances"] = t.rushChances;
    report["rush_repeats_max"] = t.rushRepeatsMax;
    report["retries_offered"] = t.retriesOffered;
    report["retries_taken"] = t.retriesTaken;
    report["ball_resets"] = {{"stage", t.ballResets[OvercomeTally::StageBall]},
                             {"clun", t.ballResets[OvercomeTally::ClunBall]},
                             {"rush", t.ballResets[OvercomeTally::RushBall]}};
    report["longest_game_s"] = t.longestGameSeconds;
    report["stake_total"] = t.stakeTotal;
    report["win_total"] = t.winTotal;
    const double n = static_cast<double>(t.gamesEnded);
    const double mean = n > 0 ? t.ratioSum / n : 0.0;
    report["return"] = t.stakeTotal > 0 ? t.winTotal / t.stakeTotal : 0.0;
    // Standard error of the mean per-game ratio, which needs at least two games. Ratios 0 and 2
    // give mean 1 and variance 4 / 2 - 1 = 1, and dividing by n - 1 = 1 gives an error of 1. The
    // max keeps a rounding error below zero out of the square root.
    report["return_se"] = n > 1 ? std::sqrt(std::max(0.0, t.ratioSquares / n - mean * mean) / (n - 1.0)) : 0.0;
    report["wallet_unaccounted"] = SaveLoad::I()->wallet.Unaccounted();
}

}  // namespace medal
