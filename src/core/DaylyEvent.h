#pragma once
#include <functional>

#include "platform/Routine.h"
#include "platform/Singleton.h"

namespace medal {

// Today's day of the week from the device's local clock; each weekday carries one small bonus
// in one of the games, shown in the title's daily event window.
class DaylyEvent : public Singleton<DaylyEvent> {
public:
    enum class Week { None = -1, Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    Week week = Week::None;
    // The device clock's local weekday; tests put a fake clock here (one that may not know the day).
    static inline std::function<Week()> clock;

    // Waits one frame, then looks the day up.
    Routine<> LocalGetTime();
    static Week LocalWeekday();
};

}  // namespace medal
