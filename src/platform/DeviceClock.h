#pragma once
#include <ctime>
#include <functional>
#include <optional>

namespace medal {

// The device's local date and time. Tests put a fake source in its place, one that can also fail
// to tell the time.
class DeviceClock {
public:
    using Source = std::function<std::optional<std::tm>()>;

    // Now in local time; empty when the clock cannot tell.
    static std::optional<std::tm> LocalNow();
    // An empty source restores the device's own clock.
    static void SetSource(Source source);
};

}  // namespace medal
