/*
 * Changes the medal count in MyData and books each change under its reason. Credit, Pay and
 * SetBalance settle the new balance, then Apply records and stores it.
 */
#include "core/Wallet.h"

#include <algorithm>

#include "core/records/MyData.h"

namespace medal {

Wallet::Wallet(MyData& data) : data_(data), opening_(data.haveMedal) {}

int Wallet::Balance() const { return data_.HaveMedal(); }

int Wallet::Credit(WalletReason reason, int medals) {
    if (medals <= 0) return 0;
    // Kept to report the real gain: 999999990 plus 20 stops at the cap and returns 9.
    const int before = Balance();
    // Widened so that a credit near the cap cannot overflow on the way.
    Apply(reason, static_cast<int>(std::min<long long>(static_cast<long long>(before) + medals,
                                                        MyData::MAX_HAVE_MEDAL)));
    return Balance() - before;
}

bool Wallet::Pay(WalletReason reason, int medals) {
    if (!CanPay(medals)) return false;
    Apply(reason, Balance() - medals);
    return true;
}

void Wallet::SetBalance(WalletReason reason, int medals) {
    Apply(reason, std::clamp(medals, 0, MyData::MAX_HAVE_MEDAL));
}

void Wallet::Open() {
    opening_ = Balance();
    ledger_ = {};
}

long long Wallet::Unaccounted() const {
    // Opening 500, credit 30 and payment 10 leave 520 - (500 + 20) = 0.
    return static_cast<long long>(Balance()) - (opening_ + ledger_.Net());
}

void Wallet::Apply(WalletReason reason, int newBalance) {
    // Booked before the store, because the difference needs the old balance.
    ledger_.Add(reason, static_cast<long long>(newBalance) - Balance());
    data_.haveMedal = newBalance;
}

}  // namespace medal
