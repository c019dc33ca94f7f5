#include "pusher/PusherAutoplayer.h"

#include <algorithm>
#include <string>

#include "ads/RewardedVideo.h"
#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "frontend/AchievementManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiTestDriver.h"
#include "pusher/ArrangeObject.h"
#include "pusher/AutoEntry.h"
#include "pusher/ClunChance.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherGameRewardAd.h"
#include "pusher/PusherLayout.h"
#include "pusher/PusherMain.h"
#include "pusher/ReturnAccount.h"
#include "pusher/SJPCStep.h"
#include "pusher/jackpot/BingoChance.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/OrvelChance.h"

namespace medal {

namespace {

constexpr double kPatternChangeAt = 300.0;  // game seconds: switch to ten medals at random
constexpr float kShotAreaTop = 280.0f;      // design units: where the finger goes down

PusherMain* Director() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<PusherMain>() : nullptr;
}

// Inside the cabinet: on the table, in the air under the glass, or falling into a drop zone.
bool InCabinet(const Vec3& p) {
    const PusherLayout& L = kPusherLayout;
    // With the default layout this accepts y from 1.4 to 2.85, z from -0.97 to 1.45 and x within
    // 0.95 of the centre.
    return p.y > L.dropBottom && p.y < L.ceiling && p.z > L.frontZ - L.dropFrontDepth && p.z < L.tableBackZ &&
           std::abs(p.x) < L.halfWidth + L.dropSideReach;
}

// Words that have come up and finished arriving.
bool Arrived(const TextEffect* words) { return words && words->gameObject().activeInHierarchy() && !words->isPlaying(); }

bool Opaque(const CanvasGroup* group) { return group && group->alpha >= 0.99f; }

PusherGameRewardAd* Offer() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<PusherGameRewardAd>() : nullptr;
}

}  // namespace

// Seeded from the game's engine as the run's seed left it, without taking a draw from it: the
// player's own choices follow --seed and leave the game's draws as they were.
PusherAutoplayer::PusherAutoplayer() : random_(static_cast<std::uint32_t>(Random::state() ^ (Random::state() >> 32))) {}

bool PusherAutoplayer::Shown(const char* path) {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

// A finger still holding the shooting area is lifted first, so that the next press is a press.
bool PusherAutoplayer::LiftFinger() {
    if (!holding_) return false;
    holding_ = false;
    Input::SetPointer(false, {aimX_, kShotAreaTop * 0.5f});
    idleFrames_ = 2;
    return true;
}

// The jackpot lotteries, each once it stands still enough to be read: the ring with the ball in
// play and its labels faded in, the bingo board with its reach marks, the number drawn, a line,
// each Orvel level, the next-level words, a medal win and a jackpot.
void PusherAutoplayer::CaptureMoments(const PusherMain& main) {
    const JPCMain* jpc = main.jpcMain;
    if (!capture || !jpc || !jpc->chanceView->activeInHierarchy()) return;
    bool labelsIn = true;
    for (const JPCTrigger* pocket : jpc->jpcTriggers) labelsIn = labelsIn && pocket->oddsText->color.a >= 0.99f;
    const bool settled = jpc->acceptsBall() && labelsIn && jpc->time > JPChanceUI::START_SECONDS + 1.0f;
    const BingoChance& bingo = *jpc->bingoChance;
    const JPChanceUI& words = *jpc->jpChanceUI;
    switch (jpc->lotteryType) {
        case LotteryType::JPC:
            if (settled) CaptureOnce("jpc");
            if (Arrived(words.medalWinText)) CaptureOnce("medal-win");
            break;
        case LotteryType::Bingo:
            if (settled && Opaque(bingo.bingoAnchorGroup)) CaptureOnce("bingo");
            if (Opaque(bingo.getIconGroup) && bingo.getIcon->transform().localScale.x >= 0.99f) CaptureOnce("bingo-number");
            if (Arrived(bingo.bingoLineText)) CaptureOnce("bingo-line");
            if (Arrived(words.medalWinText)) CaptureOnce("bingo-win");
            break;
        case LotteryType::Orvel1:
        case LotteryType::Orvel2:
        case LotteryType::Orvel3: {
            const int level = static_cast<int>(jpc->lotteryType) - static_cast<int>(LotteryType::Orvel1) + 1;
            if (settled && Opaque(jpc->orvelChance->orvelAnchorGroup)) CaptureOnce("orvel" + std::to_string(level));
            if (Arrived(jpc->orvelChance->nextChallengeText)) CaptureOnce("orvel-next");
            if (Arrived(words.medalWinText)) CaptureOnce("orvel-win");
            break;
        }
        case LotteryType::DoubleUp: break;
    }
    if (Arrived(words.valueText)) CaptureOnce("jackpot");
}

void PusherAutoplayer::CaptureViews() {
    using Cam = CameraController::CameraPositionType;
    // The super jackpot chance, seconds after the camera arrives: the rings turning before the
    // ball, then the ball on the inner ring.
    struct ViewShot {
        Cam view;
        const char* name;
        double after;
    };
    static constexpr ViewShot kShots[] = {{Cam::SJPChance_Out, "sjpc-out", 6.0}, {Cam::SJPChance_In, "sjpc-in", 2.2}};
    const PusherMain* main = Director();
    if (!capture || !main || !main->cameraController) return;
    const Cam now = main->cameraController->currentPosType;
    if (now != view_) {
        view_ = now;
        viewSince_ = Time::time();
    }
    for (const ViewShot& shot : kShots) {
        if (shot.view == now && Time::time() - viewSince_ >= shot.after) CaptureOnce(shot.name);
    }
    // The clun's SJPC step display, once its words about the step have fully arrived.
    const SJPCStep* steps = main->clunChance ? main->clunChance->sJPCStep : nullptr;
    if (!steps || steps->canvasGroup->alpha < 0.99f) return;
    const auto said = [](const TextEffect& words) { return words.gameObject().activeSelf() && !words.isPlaying(); };
    if (said(*steps->stepText)) CaptureOnce("sjpc-step");
    if (said(*steps->stepMaxText)) CaptureOnce("sjpc-step-max");
}

void PusherAutoplayer::Frame() {
    if (const PusherMain* main = Director()) CaptureMoments(*main);
    CaptureViews();
    if (const ObjectPooling* pool = ObjectPooling::I()) {
        long long active = 0;
        for (const Rigidbody* medal : pool->medalObjList) active += medal->gameObject().activeSelf();
        payoutWatch_.Sample(active);
    }
    AutoEntry* autoEntry = AutoEntry::I();
    // A window tween or a click takes a few frames to settle before the next press.
    if (idleFrames_ > 0) {
        --idleFrames_;
        return;
    }
    const auto tapped = [this](const char* path, Step next) {
        if (!finger_.On(path)) return;
        step_ = next;
        idleFrames_ = 6;
    };
    // A rewarded video covers the screen: the player watches it to its end.
    if (const RewardedVideo* video = RewardedVideo::Current(); video && video->IsShowing()) return;
    switch (step_) {
        case Step::WaitForTable:
            if (ArrangeObject::arrangeCompleted && !FadeManager::I()->fadeFlag && autoEntry) {
                haveMedalStart_ = SaveLoad::I()->mydata.HaveMedal();
                step_ = Step::OpenWindow;
            }
            break;
        case Step::OpenWindow: tapped("AutoEntryButton", Step::SwitchOn); break;
        case Step::SwitchOn: tapped("SwitchButton", Step::CloseWindow); break;
        case Step::CloseWindow: tapped("CloseButton", Step::Play); break;
        case Step::Play:
            // A fever's result panel waits for its close button, as it waits for a player.
            if (Shown("FeverCloseButton")) {
                if (!LiftFinger()) tapped("FeverCloseButton", Step::Play);
                break;
            }
            // Nearly out of medals: the menu banner's top-up, as a player would take it.
            if (Shown("ResetMedalButton")) {
                if (!LiftFinger() && finger_.On("ResetMedalButton")) {
                    ++topups_;
                    idleFrames_ = 6;
                }
                break;
            }
            if (const PusherGameRewardAd* offer = Offer(); offer && offer->windowOpen() && !offer->waitingForVideo()) {
                step_ = Step::WatchVideo;
                break;
            }
            // The rewarded offer, taken whenever it is shown while no event holds the table, as a
            // player keen on bonuses would.
            if (const PusherMain* main = Director();
                Shown("RewardAdButton") && main && !main->eventFlag && !main->lotteryFlag) {
                if (!LiftFinger()) tapped("RewardAdButton", Step::WatchVideo);
                break;
            }
            PlayTable();
            if (!patternChanged_ && Time::time() >= kPatternChangeAt && !holding_) {
                patternChanged_ = true;
                step_ = Step::OpenWindowAgain;
            }
            break;
        case Step::OpenWindowAgain: tapped("AutoEntryButton", Step::PickRandom); break;
        case Step::PickRandom: tapped("RandomToggle", Step::MoreMedals); break;
        case Step::MoreMedals:
            if (autoEntry->entryValue < AutoEntry::MAX_VALUE) {
                tapped("ValueUpButton", Step::MoreMedals);
            } else {
                step_ = Step::CloseAgain;
            }
            break;
        case Step::CloseAgain: tapped("CloseButton", Step::Play); break;
        case Step::WatchVideo: {
            // The window grows on real time: its show button takes a press only once it is up.
            const PusherGameRewardAd* offer = Offer();
            if (!offer || !offer->windowOpen() || offer->waitingForVideo()) {
                step_ = Step::Play;
            } else if (offer->showButton->interactable) {
                tapped("RewardShowButton", Step::Play);
            }
            break;
        }
    }
}

// Holds the shooting area for a few seconds with the finger drifting sideways, then rests.
void PusherAutoplayer::PlayTable() {
    const double now = Time::time();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    if (holding_) {
        // The drift runs on unscaled time while the hold and rest lengths run on game time. The
        // clamp keeps the finger on the 720-wide screen.
        aimX_ = std::clamp(aimX_ + aimDrift_ * Time::unscaledDeltaTime(), 20.0f, 700.0f);
        Input::SetPointer(true, {aimX_, kShotAreaTop * 0.5f});
        if (now < holdUntil_) return;
        holding_ = false;
        Input::SetPointer(false, {aimX_, kShotAreaTop * 0.5f});
        // Rests last 3 to 9 game seconds.
        restUntil_ = now + 3.0 + 6.0 * unit(random_);
        return;
    }
    if (now < restUntil_) return;
    holding_ = true;
    aimX_ = 60.0f + 600.0f * unit(random_);
    // Gives a drift between -120 and 120 design units per second; the hold set below lasts 1.5 to
    // 4.5 game seconds.
    aimDrift_ = (unit(random_) - 0.5f) * 240.0f;
    holdUntil_ = now + 1.5 + 3.0 * unit(random_);
    Input::SetPointer(true, {aimX_, kShotAreaTop * 0.5f});
}

void PusherAutoplayer::Report(nlohmann::json& report) {
    PusherMain* main = Director();
    ObjectPooling* pool = ObjectPooling::I();
    if (!main || !pool) return;
    const TableLedger& ledger = main->ledger;
    long long onTable = 0;
    for (const Rigidbody* medal : pool->medalObjList) {
        onTable += medal->gameObject().activeSelf() && InCabinet(medal->transform().position());
    }
    // Counted where the balls are, not by the director's running count, so a ball that leaves
    // the table unseen shows as unaccounted instead of being reported on the table.
    long long ballsOnTable = 0;
    for (const Rigidbody* ball : pool->ballObjList) {
        ballsOnTable += ball->gameObject().activeSelf() && InCabinet(ball->transform().position());
    }
    const SaveLoad& save = *SaveLoad::I();
    const int haveEnd = save.mydata.HaveMedal();
    report["medals_shot"] = ledger.medalsShot;
    report["medals_paid"] = ledger.medalsPaid;
    report["medals_laid"] = ledger.medalsLaid;
    report["medals_won"] = ledger.medalsWon;
    report["medals_checker"] = ledger.medalsChecker;
    report["medals_lost_side"] = ledger.medalsLostSide;
    report["medals_stray"] = ledger.medalsStray;
    report["medals_on_table"] = onTable;
    report["medals_unaccounted"] = ledger.medalsIn() - ledger.medalsOut() - onTable;
    report["medals_pooled"] = pool->medalObjList.size();
    report["have_medal_start"] = haveMedalStart_;
    report["have_medal_end"] = haveEnd;
    // From the wallet's own ledger: a count that moved other than through the wallet shows here.
    const Wallet& wallet = save.wallet;
    report["wallet_unaccounted"] = wallet.Unaccounted();
    const long long spent = wallet.ledger().Debited(WalletReason::Shot);
    const long long credited =
        wallet.ledger().Credited(WalletReason::FrontWin) + wallet.ledger().Credited(WalletReason::Checker);
    report["return"] = spent > 0 ? static_cast<double>(credited) / static_cast<double>(spent) : 0.0;
    const PusherData& pusher = save.pusherData;
    const ReturnAccount account{ledger, main->tally, onTable, std::max(0, pusher.medalPayout),
                                pusher.jpFlag ? std::max(0, pusher.jpPayout) : 0};
    report["return_by_source"] = account.SharesJson();
    nlohmann::json balls = nlohmann::json::object();
    for (std::size_t k = 0; k < BALL_SOURCE_COUNT; ++k) balls[std::string(BALL_SOURCE_NAMES[k])] = main->tally.prizeBalls[k];
    report["slot_stocks"] = save.pusherData.slotStockList.size();
    report["pmc_gauge"] = save.pusherData.pmcGauge;
    report["clun_step"] = save.pusherData.clunStep;
    report["balls_on_table"] = ballsOnTable;
    report["ball_count"] = main->ballCount;
    report["balls_paid"] = ledger.ballsPaid;
    report["balls_stray_returned"] = ledger.ballsStray;
    report["balls_unaccounted"] =
        ledger.ballsLaid + ledger.ballsPaid - ledger.ballsFront - ledger.ballsSide - ledger.ballsStray - ballsOnTable;
    report["physics_bodies"] = Engine::current().scenes().activeScene()->physics().bodyCount();
    ReportEvents(main->tally, report);
    payoutWatch_.Report(main->tally, save.pusherData, report);
    report["topups"] = topups_;
    report["achievements_granted"] = AchievementManager::I()->grantedCount();
    report["clun_redrops"] = main->clunChance->redrops();
    if (const PusherGameRewardAd* offer = Offer()) {
        balls["rewarded"] = offer->ballsGiven;
        report["rewarded_fevers"] = offer->feversOwed;
        report["rewarded_offers"] = offer->offers;
        report["rewarded_results"] = {{"Failed", offer->results[static_cast<std::size_t>(ShowResult::Failed)]},
                                      {"Skipped", offer->results[static_cast<std::size_t>(ShowResult::Skipped)]},
                                      {"Finished", offer->results[static_cast<std::size_t>(ShowResult::Finished)]}};
    }
    report["prize_balls"] = balls;
    // The weekday's bonuses change what the table gives; a scene started directly never looked the
    // day up and plays the plain rules.
    static constexpr const char* kDays[] = {"none", "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};
    report["weekday"] = kDays[static_cast<int>(DaylyEvent::I()->week) + 1];
}

void PusherAutoplayer::ReportEvents(const TableTally& tally, nlohmann::json& report) {
    static constexpr const char* kSymbols[] = {"Ball", "One", "Two",   "Three", "Four",   "Five",
                                               "Six",  "Seven", "Eight", "Nine", "Direct", "Treasure"};
    nlohmann::json wins = nlohmann::json::object();
    nlohmann::json plainWins = nlohmann::json::object();
    for (std::size_t k = 0; k < tally.slotWins.size(); ++k) {
        wins[kSymbols[k]] = tally.slotWins[k];
        plainWins[kSymbols[k]] = tally.slotPlainWins[k];
    }
    report["slot_spins"] = tally.slotSpins;
    report["slot_wins"] = wins;
    report["slot_reaches"] = tally.slotReaches;
    report["slot_plain_spins"] = tally.slotPlainSpins;
    report["slot_plain_wins"] = plainWins;
    report["fevers"] = tally.fevers;
    report["fever_rounds"] = tally.feverRounds;
    report["clun_chances"] = tally.clunChances;
    report["clun_pockets"] = tally.clunPockets;
    report["treasure_chances"] = tally.treasureChances;
    report["treasure_bonuses"] = tally.treasureBonuses;
    report["direct_tickets"] = tally.directTickets;
    static constexpr const char* kPremiumHoles[] = {"Next", "PMJPC", "SJPC", "50", "75", "100"};
    nlohmann::json holes = nlohmann::json::object();
    for (std::size_t k = 0; k < tally.pmcPockets.size(); ++k) holes[kPremiumHoles[k]] = tally.pmcPockets[k];
    report["premium_chances"] = tally.premiumChances;
    report["pmc_pockets"] = holes;
    report["sjp_chances"] = {{"clun", tally.sjpFromClun}, {"premium", tally.sjpFromPremium}, {"ticket", tally.sjpFromTicket},
                             {"total", tally.sjpStarted}};
    report["sjp_multipliers"] = {{"X1", tally.sjpMultipliers[0]}, {"X2", tally.sjpMultipliers[1]}, {"X3", tally.sjpMultipliers[2]},
                                 {"X4", tally.sjpMultipliers[3]}};
    report["sjp_outcomes"] = {{"super_jp", tally.sjpOutcomes[0]}, {"win_100", tally.sjpOutcomes[1]}, {"win_200", tally.sjpOutcomes[2]},
                              {"win_300", tally.sjpOutcomes[3]}};
    static constexpr const char* kPremiumJackpotPockets[] = {"JP", "PLUS2", "10", "50", "100"};
    nlohmann::json pmjpPockets = nlohmann::json::object();
    for (std::size_t k = 0; k < tally.pmjpPockets.size(); ++k) pmjpPockets[kPremiumJackpotPockets[k]] = tally.pmjpPockets[k];
    report["pmjp_chances"] = tally.pmjpChances;
    report["pmjp_shots"] = tally.pmjpShots;
    report["pmjp_pockets"] = pmjpPockets;
    report["longest_event_s"] = tally.longestEventSeconds;
}

}  // namespace medal
