#pragma once
#include "core/Week.h"
#include "core/WeekdayBonus.h"
#include "platform/Singleton.h"

namespace medal {

// Today's weekday from the device's local clock, and the bonus that day brings. Looked up on
// every title visit; a game reads the day at the moment it needs it and is not moved by midnight.
class DaylyEvent : public Singleton<DaylyEvent> {
public:
    using Week = medal::Week;

    Week week = Week::None;  // today, as last looked up

    // Waits one frame, then sets `week` from the device clock (None when it cannot tell).
    Routine<> LocalGetTime();
    // The rules of `week` for every game.
    WeekdayBonus Bonus() const { return WeekdayBonus::Of(week); }
};

}  // namespace medal
