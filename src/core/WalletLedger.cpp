/*
 * Sums wallet changes by reason, keeping credits and debits apart so that Net can give the overall
 * change.
 */
#include "core/WalletLedger.h"

namespace medal {

namespace {
// Indexed by the enum's value, so the order must match WalletReason.
constexpr std::array<std::string_view, WALLET_REASON_COUNT> kReasonNames = {
    "shot",  "front_win",   "checker", "side_game_stake", "side_game_win",
    "top_up", "medal_reset", "unlock",  "jackpot_reset",   "corrupt_file_restore",
};
}  // namespace

std::string_view WalletReasonName(WalletReason reason) {
    return kReasonNames[static_cast<std::size_t>(reason)];
}

void WalletLedger::Add(WalletReason reason, long long delta) {
    if (delta >= 0) {
        credited_[Index(reason)] += delta;
    } else {
        // Subtracting a negative delta keeps debits positive: -30 adds 30.
        debited_[Index(reason)] -= delta;
    }
}

long long WalletLedger::Net() const {
    long long net = 0;
    for (int i = 0; i < WALLET_REASON_COUNT; ++i) net += credited_[i] - debited_[i];
    return net;
}

}  // namespace medal
