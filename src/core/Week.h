#pragma once

namespace medal {

// A day of the week, numbered as the clock numbers them; `None` while the day is unknown.
enum class Week : int {
    None = -1,
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};
inline constexpr int WEEK_DAYS = 7;

}  // namespace medal
