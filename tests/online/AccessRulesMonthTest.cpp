// Which month's ranking takes an entry, by the service's clock in the game's time zone (UTC+9).
#include <gtest/gtest.h>

#include <chrono>

#include "server/AccessRules.h"

namespace medal::test {
namespace {

// One clock reading, the entry sent at that moment and the expected answer. The node names the
// year and month of the ranking while timeDate is the date inside the entry, so a case can make
// the two disagree.
struct MonthCase {
    const char* name;
    int year, month, day, hour, minute;  // the service's clock, in UTC
    const char* node;
    const char* timeDate;
    const char* refusal;  // "" when taken
};

// GoogleTest finds this by its name and prints a failing case by it, in place of the struct's raw
// bytes.
void PrintTo(const MonthCase& c, std::ostream* out) { *out << c.name; }

// Builds the instant from calendar fields taken as UTC, so the time zone of the machine running
// the test plays no part.
std::int64_t UtcMs(const MonthCase& c) {
    using namespace std::chrono;
    const sys_days day{year{c.year} / c.month / c.day};
    return duration_cast<milliseconds>((day + hours(c.hour) + minutes(c.minute)).time_since_epoch()).count();
}

class MonthRule : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthRule, TakesTheRunningMonthAndTheLastOneForTenMinutes) {
    const MonthCase& c = GetParam();
    const ServiceSettings settings;
    const AccessRules rules(settings);
    // The same id serves as the path's last part, the entry's id and the id passed to ForSet, so
    // no mismatch between them can cause a refusal.
    const std::string uid(32, 'a');
    const auto path = NodePath::Parse(std::string(c.node) + "/" + uid, settings);
    ASSERT_TRUE(path);
    // The figures agree with each other, 1000 / 20 = 50.0, which leaves the dates to decide the
    // outcome.
    const nlohmann::json entry = {{"name", "me"}, {"id", uid}, {"timeDate", c.timeDate},
                                  {"win", 1000}, {"bet", 20}, {"odds", 50.0}};
    const auto outcome = rules.ForSet(*path, entry, uid, UtcMs(c));
    const auto* refusal = std::get_if<ApiError>(&outcome);
    EXPECT_EQ(refusal ? refusal->code : "", c.refusal) << (refusal ? refusal->message : "");
}

// The ten minutes exclude their end: 15:09 UTC, nine minutes into February in Japan, still takes
// January, and 15:10 does not.
INSTANTIATE_TEST_SUITE_P(Clock, MonthRule, ::testing::Values(
    // 2027-01-31 15:00 UTC is 2027-02-01 00:00 in Japan.
    MonthCase{"JanuaryJustBeforeTheChange", 2027, 1, 31, 14, 59, "_2027_1_/VIDEOSLOT", "1/31", ""},
    MonthCase{"FebruaryAtTheChange", 2027, 1, 31, 15, 0, "_2027_2_/VIDEOSLOT", "2/1", ""},
    MonthCase{"JanuaryNineMinutesAfter", 2027, 1, 31, 15, 9, "_2027_1_/VIDEOSLOT", "1/31", ""},
    MonthCase{"JanuaryTenMinutesAfter", 2027, 1, 31, 15, 10, "_2027_1_/VIDEOSLOT", "1/31", "past_month"},
    MonthCase{"FebruaryBeforeTheChange", 2027, 1, 31, 14, 59, "_2027_2_/VIDEOSLOT", "2/1", "future_month"},
    MonthCase{"DecemberIntoJanuary", 2027, 12, 31, 15, 5, "_2027_12_/VIDEOSLOT", "12/31", ""},
    MonthCase{"DecemberLaterInJanuary", 2028, 1, 2, 0, 0, "_2027_12_/VIDEOSLOT", "12/31", "past_month"},
    MonthCase{"AYearAgo", 2027, 3, 10, 0, 0, "_2026_3_/VIDEOSLOT", "3/10", "past_month"},
    MonthCase{"YearOneThousand", 2027, 3, 10, 0, 0, "_1000_3_/VIDEOSLOT", "3/10", "past_month"},
    MonthCase{"DateOfAnotherMonth", 2027, 3, 10, 0, 0, "_2027_3_/VIDEOSLOT", "4/10", "invalid_entry"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal::test
