#pragma once
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/Singleton.h"
#include "platform/cloud/DataSnapshot.h"

namespace medal {

// The date from the cloud database's clock, for the monthly rankings: they must not follow the
// device's clock or its time zone.
class TimeManager : public Singleton<TimeManager> {
public:
    enum class Week { None = -1, Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    static constexpr const char* kTimeNode = "_TIME_";
    static constexpr const char* kTimeKey = "utcCreatedUnix";
    static constexpr int kJapanOffsetHours = 9;
    // Each step that waits on the database fails after this many seconds, so the windows that
    // wait on the date always get an answer the player can retry.
    float stepTimeoutSeconds = 10.0f;

    // The network date and time in Japan time (UTC + 9 h), as last fetched.
    std::chrono::local_time<std::chrono::milliseconds> dateTime{};

    int year() const;
    int month() const;
    int day() const;

    // Stamps the time node with the database's clock and reads it back; true when `dateTime`
    // was refreshed, false when a step failed, timed out or gave no plausible time.
    Routine<bool> GetTime();

    // The Japan date and time of `snapshot`'s "utcCreatedUnix", or nothing when that value is
    // absent, not a whole number, or earlier than this build was made.
    static std::optional<std::chrono::local_time<std::chrono::milliseconds>> JapanTime(
        const DataSnapshot& snapshot);
    static std::int64_t BuildDateMs();

private:
    std::chrono::year_month_day Date() const;
};

}  // namespace medal
