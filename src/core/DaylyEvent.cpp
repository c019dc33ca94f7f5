/*
 * Refreshes the shared weekday from the device clock.
 */
#include "core/DaylyEvent.h"

#include "platform/DeviceClock.h"

namespace medal {

Routine<> DaylyEvent::LocalGetTime() {
    co_await NextFrame();
    const auto now = DeviceClock::LocalNow();
    // The cast relies on Week numbering its days as tm_wday does, from Sunday as 0.
    week = now && now->tm_wday >= 0 && now->tm_wday < WEEK_DAYS ? static_cast<Week>(now->tm_wday) : Week::None;
}

}  // namespace medal
