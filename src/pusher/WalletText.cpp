/*
 * Polls the wallet count and compares it with shown_, whose start at -1 lets a first count of zero
 * draw too.
 */
#include "pusher/WalletText.h"

#include "core/NonAllocUtil.h"
#include "core/SaveLoad.h"

namespace medal {

void WalletText::LateUpdate() {
    const int medals = SaveLoad::I()->mydata.HaveMedal();
    if (medals == shown_) return;
    shown_ = medals;
    NonAllocUtil::SetCharNonAlloc(*text, chars_, medals, false);
}

}  // namespace medal
