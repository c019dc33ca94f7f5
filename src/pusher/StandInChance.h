#pragma once
#include "platform/Component.h"

namespace medal {

class PusherMain;

// A jackpot chance whose rings are not on this table yet: it hands the table straight back, as
// the real chance does at its end (camera to the table, records saved, both of the director's
// flags cleared), so whatever leads into it never blocks the table.
class StandInChance : public Component {
public:
    PusherMain* pusherMain = nullptr;
    int lotteryStarts = 0;

    Routine<> LotteryStart();
};

// The super jackpot chance, standing in until it is built.
class SJPCMain : public StandInChance {};

}  // namespace medal
