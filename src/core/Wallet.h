#pragma once
#include "core/WalletLedger.h"
#include "core/WalletReason.h"

namespace medal {

struct MyData;

// The one owner of the medal wallet `MyData.haveMedal`, shared by all games: every change goes
// through here with its reason, is capped at MyData::MAX_HAVE_MEDAL and never goes below zero, and
// is summed in the ledger. A count that moved any other way shows as unaccounted.
// Reached as SaveLoad::I()->wallet.
class Wallet {
public:
    explicit Wallet(MyData& data);

    int Balance() const;
    bool CanPay(int medals) const { return medals >= 0 && Balance() >= medals; }
    // Adds `medals` (not negative) up to the cap; returns how many were really added.
    int Credit(WalletReason reason, int medals);
    // Takes `medals` (not negative) when the wallet holds them; takes nothing and returns false
    // when it does not.
    bool Pay(WalletReason reason, int medals);
    // Sets the wallet to `medals`, held between 0 and the cap (a top-up, the medal reset, a
    // restored backup).
    void SetBalance(WalletReason reason, int medals);

    // The record in memory is now the player's own (loaded, or fresh): its count is where the
    // ledger starts from.
    void Open();

    const WalletLedger& ledger() const { return ledger_; }
    int openingBalance() const { return opening_; }
    // The count now against the opening count and every change the ledger holds: anything but 0
    // means the wallet was changed behind its owner's back.
    long long Unaccounted() const;

private:
    void Apply(WalletReason reason, int newBalance);

    MyData& data_;
    int opening_;
    WalletLedger ledger_;
};

}  // namespace medal
