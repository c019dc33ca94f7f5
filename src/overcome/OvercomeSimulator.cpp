/*
 * Plays the game's rules by weighted draws instead of physics and adds up what many games pay. Run
 * calls PlayGame in batches; a game draws from the first stage, perhaps the second, and may go on
 * to PlayClun and from there to PlayRush, each adding to the same result. The held places outlive
 * a game, so games are not independent.
 */
#include "overcome/OvercomeSimulator.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Random.h"

namespace medal {

int OvercomeSimulator::heldBalls() const {
    return static_cast<int>(std::count(held_.begin(), held_.end(), true));
}

// Pockets whose hold place is taken leave the total, so the others share their chance in
// proportion. With shares 0.5, 0.3 (held) and 0.2 the total is 0.7; a random 0.9 gives 0.63, which
// passes 0.5, leaves 0.13 and lands in the third. The span must not be empty.
const PocketShare& OvercomeSimulator::Draw(std::span<const PocketShare> pockets) const {
    auto open = [this](const PocketShare& p) { return p.odds != Odds::Hold || !held_[static_cast<std::size_t>(p.holdNo)]; };
    double total = 0.0;
    for (const PocketShare& p : pockets) {
        if (open(p)) total += p.share;
    }
    double at = static_cast<double>(Random::Value()) * total;
    const PocketShare* last = &pockets.front();
    for (const PocketShare& p : pockets) {
        if (!open(p)) continue;
        last = &p;
        if (at < p.share) return p;
        at -= p.share;
    }
    // Rounding in the subtractions can carry the point past the final share; the last open pocket
    // then takes the draw.
    return *last;
}

OvercomeGameResult OvercomeSimulator::PlayGame() {
    OvercomeGameResult game;
    const PocketShare* pocket = &Draw(board_.firstStage);
    if (pocket->odds == Odds::_1stNext) {
        game.secondStage = true;
        pocket = &Draw(board_.secondStage);
    }
    switch (pocket->odds) {
        case Odds::_2ndNext: PlayClun(game); break;
        case Odds::Hold:
            game.hold = true;
            held_[static_cast<std::size_t>(pocket->holdNo)] = true;
            game.multiplier = OvercomeRules::AddMultiplier(0, 1);
            break;
        case Odds::Out: game.out = true; break;
        default: game.multiplier = OvercomeRules::StageMultiplier(pocket->odds, heldBalls()); break;
    }
    return game;
}

void OvercomeSimulator::PlayClun(OvercomeGameResult& game) {
    game.clun = true;
    // The count must be taken before the held places are cleared, because the held balls add to
    // it.
    const int balls = OvercomeRules::ClunBalls(heldBalls(), options_.clunExtraBalls);
    held_ = {};
    bool rush = false;
    // Every ball is launched before most have dropped, so x? pays by the balls launched by then;
    // a ball drops some seconds after it left, when all later balls have left too.
    for (int b = 0; b < balls; ++b) {
        const PocketShare& pocket = Draw(board_.clun);
        if (pocket.odds == Odds::RushChance) {
            // Several rush pockets in one lottery still give a single rush, played after every
            // ball has paid.
            rush = true;
            continue;
        }
        game.multiplier = OvercomeRules::AddMultiplier(game.multiplier, OvercomeRules::ClunMultiplier(pocket.odds, balls));
    }
    if (rush) PlayRush(game);
}

void OvercomeSimulator::PlayRush(OvercomeGameResult& game) {
    game.rush = true;
    bool continueLeft = true;
    int repeats = 0;
    for (;;) {
        const PocketShare& pocket = Draw(board_.rush);
        // The multiplier gets the repeats before this one: two hits and an out pass 0, 1 and 2 and
        // leave repeats at 3.
        game.multiplier = OvercomeRules::AddMultiplier(game.multiplier, OvercomeRules::RushMultiplier(pocket.odds, repeats));
        ++repeats;
        if (game.multiplier >= OvercomeRules::MAX_MULTIPLIER) break;
        if (pocket.odds != Odds::Out) continue;
        if (!OvercomeRules::OffersContinue(repeats, continueLeft)) break;
        game.retryOffered = true;
        continueLeft = false;
        if (!options_.takeRetry) break;
        game.retryTaken = true;
    }
    game.rushRepeats = repeats;
}

OvercomeSimulator::Figures OvercomeSimulator::Run(long long games, int batches) {
    Figures f;
    // Division rounds down, so 1000 games in 3 batches play 999.
    const long long perBatch = std::max(1LL, games / std::max(1, batches));
    std::vector<double> batchReturns;
    for (int b = 0; b < batches; ++b) {
        double win = 0.0;
        for (long long g = 0; g < perBatch; ++g) {
            const OvercomeGameResult game = PlayGame();
            win += game.multiplier;
            if (game.hold) ++f.holds;
            if (game.rush) {
                ++f.rushChances;
                f.rushRepeatsMax = std::max(f.rushRepeatsMax, game.rushRepeats);
            }
        }
        batchReturns.push_back(win / static_cast<double>(perBatch));
        f.winTotal += win;
        f.stakeTotal += static_cast<double>(perBatch);
        f.games += perBatch;
    }
    f.returnRate = f.winTotal / f.stakeTotal;
    double spread = 0.0;
    for (double r : batchReturns) spread += (r - f.returnRate) * (r - f.returnRate);
    const double n = static_cast<double>(batchReturns.size());
    // Batch returns of 0.9, 1.0 and 1.1 have a spread of 0.02, giving sqrt(0.02 / 2 / 3), about
    // 0.058. A single batch has no spread to measure and reports 0.
    f.returnSe = n > 1.0 ? std::sqrt(spread / (n - 1.0) / n) : 0.0;
    return f;
}

}  // namespace medal
