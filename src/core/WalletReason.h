#pragma once
#include <string_view>

namespace medal {

// Why the medal wallet changed. Every change of `MyData.haveMedal` names one, so the ledger can
// say where each medal went.
enum class WalletReason : int {
    Shot = 0,                // a medal shot onto the pusher table
    FrontWin = 1,            // a medal fell off the front of the pusher table
    Checker = 2,             // a medal went into the pusher's centre checker
    SideGameStake = 3,       // a strike, overcome or video slot game took its stake
    SideGameWin = 4,         // a side game paid its win
    TopUp = 5,               // the menu banner topped an almost empty wallet up
    MedalReset = 6,          // the title's medal reset
    Unlock = 7,              // an option item bought with medals
    JackpotReset = 8,        // a jackpot value reset bought in the options
    CorruptFileRestore = 9,  // a damaged player file started afresh from the backed-up count
};
inline constexpr int WALLET_REASON_COUNT = 10;

// The reason's name in reports ("shot", "front_win", ...).
std::string_view WalletReasonName(WalletReason reason);

}  // namespace medal
