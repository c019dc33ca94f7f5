#include "pusher/ReturnAccount.h"

#include <string>

#include "pusher/TableLedger.h"
#include "pusher/TableTally.h"

namespace medal {

namespace {
constexpr std::string_view kJackpotNames[] = {"gold_jp", "silver_jp", "super_jp", "premium_jp", "bingo_jp", "orvel_jp"};
}

std::vector<std::pair<std::string_view, double>> ReturnAccount::Shares() const {
    std::vector<std::pair<std::string_view, double>> shares;
    if (ledger.medalsShot <= 0) return shares;
    const double shot = static_cast<double>(ledger.medalsShot);
    // What did not come back of all that came on: over the sides, out of the cabinet, taken off
    // by the pool, unaccounted, or still on a pile that grew (or, negative, shrank) since the start.
    const long long kept = ledger.medalsLostSide + ledger.medalsStray + ledger.medalsHidden - ledger.medalsLaid +
                           (ledger.medalsIn() - ledger.medalsOut());
    shares.emplace_back("edge_drops", 1.0 - static_cast<double>(kept) / shot);
    for (std::size_t k = 0; k < PRIZE_SOURCE_COUNT; ++k) {
        shares.emplace_back(PRIZE_SOURCE_NAMES[k], static_cast<double>(tally.prizeMedals[k]) / shot);
    }
    for (std::size_t k = 0; k < tally.jackpotValues.size(); ++k) {
        shares.emplace_back(kJackpotNames[k], static_cast<double>(tally.jackpotValues[k]) / shot);
    }
    const long long owedGrowth = medalsOwedAtEnd - tally.medalsOwedAtStart + jackpotOwedAtEnd - tally.jpPendingAtStart;
    shares.emplace_back("still_owed", -static_cast<double>(owedGrowth) / shot);
    return shares;
}

nlohmann::json ReturnAccount::SharesJson() const {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, share] : Shares()) json[std::string(name)] = share;
    return json;
}

}  // namespace medal
