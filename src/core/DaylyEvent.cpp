#include "core/DaylyEvent.h"

#include <ctime>

namespace medal {

DaylyEvent::Week DaylyEvent::LocalWeekday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) return Week::None;
    return static_cast<Week>(local.tm_wday);
}

Routine<> DaylyEvent::LocalGetTime() {
    co_await NextFrame();
    week = clock ? clock() : LocalWeekday();
}

}  // namespace medal
