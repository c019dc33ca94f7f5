/*
 * Fetches the current Japan date from the cloud database. GetTime writes a server timestamp, reads
 * it back and passes the snapshot to JapanTime, which rejects values older than the build. An
 * accepted time lands in dateTime, from which year, month and day are derived.
 */
#include "core/TimeManager.h"

#include <string_view>

#include "platform/cloud/CloudCall.h"
#include "platform/cloud/CloudService.h"

namespace medal {

namespace {

using namespace std::chrono;

// The compiler's __DATE__ ("Jan  3 2027") as a day.
constexpr sys_days ParseBuildDate(std::string_view text) {
    constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // A month name that is not in the list runs substr past the end, which stops the build because
    // the result is needed as a constant.
    unsigned monthIndex = 0;
    while (kMonths.substr(monthIndex * 3, 3) != text.substr(0, 3)) ++monthIndex;
    // A one-digit day is padded with a space, so "Jan  3 2027" gives 0 * 10 + 3 = 3.
    const unsigned dayNumber = (text[4] == ' ' ? 0 : static_cast<unsigned>(text[4] - '0')) * 10 +
                               static_cast<unsigned>(text[5] - '0');
    int yearNumber = 0;
    for (char c : text.substr(7, 4)) yearNumber = yearNumber * 10 + (c - '0');
    return sys_days{std::chrono::year{yearNumber} / std::chrono::month{monthIndex + 1} / std::chrono::day{dayNumber}};
}

}  // namespace

std::int64_t TimeManager::BuildDateMs() {
    static constexpr sys_days kBuilt = ParseBuildDate(__DATE__);
    // A day's slack: the build date is the build machine's local date.
    return duration_cast<milliseconds>((kBuilt - days{1}).time_since_epoch()).count();
}

std::optional<local_time<milliseconds>> TimeManager::JapanTime(const DataSnapshot& snapshot) {
    const DataSnapshot stamp = snapshot.Child(kTimeKey);
    if (!stamp.exists() || !stamp.value()->is_number_integer()) return std::nullopt;
    const std::int64_t ms = stamp.value()->get<std::int64_t>();
    if (ms < BuildDateMs()) return std::nullopt;
    // The shift moves the date as well: 15:00 UTC on 31 January becomes 00:00 on 1 February, so
    // the ranking month changes at Japanese midnight.
    return local_time<milliseconds>{milliseconds{ms} + hours{kJapanOffsetHours}};
}

Routine<bool> TimeManager::GetTime() {
    CloudService& cloud = CloudService::Current();
    // A cancelled write is a failure too: only a completed stamp makes the read-back this call's time.
    auto write = CloudCall::Make();
    cloud.SetValue(kTimeNode, {{kTimeKey, CloudService::ServerTimestamp()}}, CloudCall::OnWrite(write));
    if (!co_await AwaitCloudCall(write, stepTimeoutSeconds) || !write->result.completed()) co_return false;

    auto read = CloudCall::Make();
    cloud.GetValue(kTimeNode, CloudCall::OnRead(read));
    // This wait has its own time limit, so one call can last about twice stepTimeoutSeconds.
    if (!co_await AwaitCloudCall(read, stepTimeoutSeconds) || !read->result.completed()) co_return false;
    const auto japan = JapanTime(read->snapshot);
    if (!japan) co_return false;
    // Assigned only after both steps and the check succeed; a failed call keeps the earlier date.
    dateTime = *japan;
    co_return true;
}

// Until a fetch succeeds, dateTime is zero and this gives 1 January 1970.
year_month_day TimeManager::Date() const { return year_month_day{floor<days>(dateTime)}; }

int TimeManager::year() const { return static_cast<int>(Date().year()); }
int TimeManager::month() const { return static_cast<int>(static_cast<unsigned>(Date().month())); }
int TimeManager::day() const { return static_cast<int>(static_cast<unsigned>(Date().day())); }

}  // namespace medal
