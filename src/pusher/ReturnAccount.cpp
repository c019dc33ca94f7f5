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
    // Every medal shot, less those that fell over a side unpaid, less what stayed behind: out of
    // the cabinet, taken off by the pool, unaccounted, or on a pile that grew (negative: shrank).
    const long long kept = ledger.medalsStray + ledger.medalsHidden - ledger.medalsLaid + (ledger.medalsIn() - ledger.medalsOut());
    shares.emplace_back("shots", 1.0);
    shares.emplace_back("lost_over_sides", -static_cast<double>(ledger.medalsLostSide) / shot);
    shares.emplace_back("left_on_table", -static_cast<double>(kept) / shot);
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
