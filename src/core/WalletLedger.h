#pragma once
#include <array>

#include "core/WalletReason.h"

namespace medal {

// The medals that went into and out of the wallet, summed by reason, as they were really applied
// (a credit cut by the wallet's cap counts only what was added).
class WalletLedger {
public:
    void Add(WalletReason reason, long long delta);

    long long Credited(WalletReason reason) const { return credited_[Index(reason)]; }
    long long Debited(WalletReason reason) const { return debited_[Index(reason)]; }
    // What every change together did to the wallet.
    long long Net() const;

private:
    static int Index(WalletReason reason) { return static_cast<int>(reason); }

    std::array<long long, WALLET_REASON_COUNT> credited_{};
    std::array<long long, WALLET_REASON_COUNT> debited_{};
};

}  // namespace medal
