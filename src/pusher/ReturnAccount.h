#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace medal {

struct TableLedger;
struct TableTally;

// The table's return (medals credited over medals shot) split by where the medals came from.
// Every medal credited came onto the table as a shot or as a prize poured by the hopper, and
// every medal that came on left through one way out or is still there, so the return is exactly:
// the shots (1), less what fell over the sides ("lost_over_sides") or stayed on the table
// ("left_on_table"), plus each prize source's medals over the medals shot, less what is still
// owed at the end ("still_owed"). The shares add up to the return.
struct ReturnAccount {
    const TableLedger& ledger;
    const TableTally& tally;
    long long medalsOnTable = 0;
    long long medalsOwedAtEnd = 0;   // the hopper's debt
    long long jackpotOwedAtEnd = 0;  // a jackpot still pouring

    // The shares by source, named as the report names them; none while nothing was shot. They
    // add up to the medals credited over the medals shot.
    std::vector<std::pair<std::string_view, double>> Shares() const;
    nlohmann::json SharesJson() const;
};

}  // namespace medal
