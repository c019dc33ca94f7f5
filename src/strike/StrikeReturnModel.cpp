/*
 * Plays the strike game as a chain of random draws instead of a simulation. The constructor sorts
 * the measured stretches into three pools and turns pocket counts into one distribution per dish.
 * PlayGame then draws stretch after stretch, counting hits, bonuses and stock until the balls or
 * the win limit run out. Resampled makes a new model from the old one's samples. The pools must
 * not be empty when a game is played, which complete() tells.
 */
#include "strike/StrikeReturnModel.h"

#include <algorithm>
#include <numeric>

#include "strike/StrikeMain.h"

namespace medal {

namespace {
constexpr int kShutDrawTries = 64;
}  // namespace

StrikeReturnModel::StrikeReturnModel(const std::vector<StrikeSegment>& segments, const PocketCounts& pocketHits,
                                     const PocketKinds& kinds)
    : kinds_(kinds) {
    for (const StrikeSegment& s : segments) {
        // fromLaunch is read only for open-route stretches; a shut one goes into shut_ whatever it
        // says.
        if (!s.routeOpen) {
            shut_.push_back(s);
        } else {
            (s.fromLaunch ? openLaunch_ : openRolling_).push_back(s);
        }
    }
    SetPockets(pocketHits);
}

StrikeReturnModel::StrikeReturnModel(const PocketCounts& pocketHits, const PocketKinds& kinds) : kinds_(kinds) {
    SetPockets(pocketHits);
}

void StrikeReturnModel::SetPockets(const PocketCounts& pocketHits) {
    pocketHits_ = pocketHits;
    for (std::size_t dish = 0; dish < 2; ++dish) {
        std::vector<double> weights(pocketHits[dish].begin(), pocketHits[dish].end());
        // A distribution needs a positive sum of weights, so a dish with no counts keeps its
        // default one and is marked unmeasured.
        pocketsMeasured_[dish] = std::any_of(weights.begin(), weights.end(), [](double w) { return w > 0.0; });
        if (pocketsMeasured_[dish]) pockets_[dish] = std::discrete_distribution<int>(weights.begin(), weights.end());
    }
}

StrikeReturnModel StrikeReturnModel::Resampled(std::mt19937_64& rng) const {
    PocketCounts pockets{};
    for (std::size_t dish = 0; dish < 2; ++dish) {
        if (!pocketsMeasured_[dish]) continue;
        // Drawing changes a distribution object, so this const method works on a copy.
        std::discrete_distribution<int> pocket = pockets_[dish];
        const long long drops = std::accumulate(pocketHits_[dish].begin(), pocketHits_[dish].end(), 0LL);
        for (long long i = 0; i < drops; ++i) ++pockets[dish][static_cast<std::size_t>(pocket(rng))];
    }
    // Starts with empty pools for redraw to fill. Pools keep their sizes and a measured dish stays
    // measured, so a complete model gives a complete one.
    StrikeReturnModel again(pockets, kinds_);
    const auto redraw = [&rng](const std::vector<StrikeSegment>& from, std::vector<StrikeSegment>& to) {
        if (from.empty()) return;
        std::uniform_int_distribution<std::size_t> pick(0, from.size() - 1);
        to.resize(from.size());
        for (StrikeSegment& s : to) s = from[pick(rng)];
    };
    redraw(shut_, again.shut_);
    redraw(openLaunch_, again.openLaunch_);
    redraw(openRolling_, again.openRolling_);
    return again;
}

bool StrikeReturnModel::complete() const {
    const bool cupsReached = std::any_of(openLaunch_.begin(), openLaunch_.end(), [](const StrikeSegment& s) {
        return s.end == StrikeSegment::End::RedCup || s.end == StrikeSegment::End::BlueCup;
    });
    // Dish counts are asked for only if some open-route launch ends in a cup.
    return !shut_.empty() && !openLaunch_.empty() && !openRolling_.empty() &&
           (!cupsReached || (pocketsMeasured_[0] && pocketsMeasured_[1]));
}

const StrikeSegment& StrikeReturnModel::Draw(const std::vector<StrikeSegment>& pool, std::mt19937_64& rng) const {
    // The pool must hold something: size() - 1 wraps round on an empty one.
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng)];
}

const StrikeSegment& StrikeReturnModel::DrawShut(int hitsLeft, std::mt19937_64& rng) const {
    // A stretch cut by the route opening after fewer hits than are left says nothing of what the
    // ball does after them: draw another.
    for (int i = 0; i < kShutDrawTries; ++i) {
        const StrikeSegment& s = Draw(shut_, rng);
        if (s.end != StrikeSegment::End::RouteOpened || s.hits >= hitsLeft) return s;
    }
    // After 64 misses any stretch is taken, so a pool of short cut stretches cannot hold the loop
    // for ever.
    return Draw(shut_, rng);
}

int StrikeReturnModel::PlayGame(std::mt19937_64& rng) const {
    int totalWin = 0;
    int redBonus = StrikeMain::RED_BONUS_START;
    int blueBonus = StrikeMain::BLUE_BONUS_START;
    int bumperOdds = 1;
    int hitCount = 0;
    int stock = 1;
    const auto addWin = [&totalWin](int value) { totalWin = std::min(totalWin + value, StrikeMain::MAX_WIN); };
    const auto hit = [&] {
        // The hit that opens the route does not raise the blue bonus; the next one does.
        if (++hitCount > StrikeMain::BONUS_ROUTE_HITS) blueBonus = std::min(blueBonus + 1, StrikeMain::BLUE_BONUS_MAX);
        if (hitCount % 3 == 0) addWin(bumperOdds);
    };
    while (stock > 0 && totalWin < StrikeMain::MAX_WIN) {
        --stock;
        bool fromLaunch = true;
        bool rolling = true;  // this ball is still on the board
        while (rolling && totalWin < StrikeMain::MAX_WIN) {
            const bool open = hitCount >= StrikeMain::BONUS_ROUTE_HITS;
            const StrikeSegment& s = !open ? DrawShut(StrikeMain::BONUS_ROUTE_HITS - hitCount, rng)
                                           : Draw(fromLaunch ? openLaunch_ : openRolling_, rng);
            if (!open) {
                const int hitsLeft = StrikeMain::BONUS_ROUTE_HITS - hitCount;
                // A stretch is played only up to the opening hit and its own end is then dropped.
                // With 2 hits left, a stretch of 5 hits ending in Out gives 2 hits, and the ball
                // rolls on with a draw from openRolling_.
                const bool opens = s.end == StrikeSegment::End::RouteOpened || s.hits >= hitsLeft;
                for (int i = 0; i < std::min(s.hits, hitsLeft); ++i) hit();
                if (opens) {
                    fromLaunch = false;
                    continue;
                }
            } else {
                for (int i = 0; i < s.hits; ++i) hit();
            }
            // Unless the ball went out, the next stretch starts at the launcher, and no stock is
            // used for it.
            fromLaunch = true;
            switch (s.end) {
                case StrikeSegment::End::Out: rolling = false; break;
                case StrikeSegment::End::TimedOut:
                case StrikeSegment::End::RouteOpened: break;  // back to the launcher
                case StrikeSegment::End::RedCup:
                case StrikeSegment::End::BlueCup: {
                    const int dish = s.end == StrikeSegment::End::RedCup ? 0 : 1;
                    // A default distribution would give pocket 0 each time, so an unmeasured dish
                    // pays nothing and the ball is relaunched.
                    if (!pocketsMeasured_[static_cast<std::size_t>(dish)]) break;
                    std::discrete_distribution<int> pocket = pockets_[static_cast<std::size_t>(dish)];
                    const ClunOdds odds = kinds_[static_cast<std::size_t>(dish)][static_cast<std::size_t>(pocket(rng))];
                    switch (odds) {
                        case ClunOdds::RedBonus: addWin(redBonus); break;
                        case ClunOdds::BlueBonus: addWin(blueBonus); break;
                        case ClunOdds::BallPlus: ++stock; break;
                        // Goes 1, 3, 9 and so on up to the cap, and counts from the next paying
                        // hit.
                        case ClunOdds::BlockWinUP: bumperOdds = std::min(bumperOdds * 3, StrikeMain::BUMPER_ODDS_CAP); break;
                        case ClunOdds::WIN25: addWin(kClunWin25Paid); break;
                        case ClunOdds::WIN50: addWin(kClunWin50Paid); break;
                        case ClunOdds::BlockRecover: break;  // its effect on the blocks is in the stretches
                    }
                    if (!IsBonus(odds)) redBonus = std::min(redBonus + StrikeMain::RED_BONUS_STEP, StrikeMain::RED_BONUS_MAX);
                    break;  // the ball is put back at the launcher
                }
            }
        }
    }
    return totalWin;
}

}  // namespace medal
