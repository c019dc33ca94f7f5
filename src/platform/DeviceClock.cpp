/*
 * Tells the local date and time from a replaceable source kept in one function-local static, and
 * falls back to the system clock while that source is empty.
 */
#include "platform/DeviceClock.h"

#include <utility>

namespace medal {

namespace {

DeviceClock::Source& FakeSource() {
    static DeviceClock::Source source;
    return source;
}

}  // namespace

std::optional<std::tm> DeviceClock::LocalNow() {
    if (FakeSource()) return FakeSource()();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || !localtime_r(&now, &local)) return std::nullopt;
    return local;
}

void DeviceClock::SetSource(Source source) { FakeSource() = std::move(source); }

}  // namespace medal
