// The network date: the database's clock in Japan time, and every way of not getting it.
#include <gtest/gtest.h>

#include <chrono>

#include "core/TimeManager.h"
#include "online/RankingLabFixture.h"
#include "online/ScriptedCloud.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

using namespace std::chrono;

// Milliseconds since 1970 in UTC, the unit in which the database stamps the time node.
std::int64_t UtcMs(year_month_day day, int hour = 0) {
    return duration_cast<milliseconds>((sys_days{day} + hours(hour)).time_since_epoch()).count();
}

// The stamp is a JSON value and not a number, so that tests can also put text or null in its
// place.
DataSnapshot TimeNode(nlohmann::json stamp) {
    return DataSnapshot("_TIME_", nlohmann::json{{"utcCreatedUnix", std::move(stamp)}});
}

TEST(NetworkDate, IsTheServersUtcTimePlusNineHours) {
    // 2030-01-31 15:00 UTC is 2030-02-01 00:00 in Japan, whatever the device's zone.
    const auto japan = TimeManager::JapanTime(TimeNode(UtcMs(2030y / 1 / 31, 15)));
    ASSERT_TRUE(japan);
    EXPECT_EQ(year_month_day{floor<days>(*japan)}, 2030y / 2 / 1);
    // 86,400,000 ms is exactly one day, so the Japanese date moves from 1 to 2 February.
    const auto dayLater = TimeManager::JapanTime(TimeNode(UtcMs(2030y / 1 / 31, 15) + 86400000));
    EXPECT_EQ(year_month_day{floor<days>(*dayLater)}, 2030y / 2 / 2);
    // 14:59 UTC is 23:59 in Japan, the last minute of the year there. One minute more would give 1
    // January 2031.
    const auto beforeNine = TimeManager::JapanTime(TimeNode(UtcMs(2030y / 12 / 31, 14) + 59 * 60000));
    EXPECT_EQ(year_month_day{floor<days>(*beforeNine)}, 2030y / 12 / 31);
}

struct StampCase {
    const char* name;
    nlohmann::json node;  // what the read finds at "_TIME_"
};

// Prints the case's name in failure messages. GoogleTest finds it through the namespace of
// StampCase.
void PrintTo(const StampCase& c, std::ostream* out) { *out << c.name; }

class ImplausibleStamp : public ::testing::TestWithParam<StampCase> {};

TEST_P(ImplausibleStamp, IsNoDate) {
    EXPECT_FALSE(TimeManager::JapanTime(DataSnapshot("_TIME_", GetParam().node)));
}

// "Text" and "Fraction" hold a moment in 2030 that would pass as a whole number, so their type
// alone rules them out. "Placeholder" is what the client writes for the server to replace with its
// clock. The last two are whole numbers but too early to be believed.
INSTANTIATE_TEST_SUITE_P(Stamps, ImplausibleStamp, ::testing::Values(
    StampCase{"Absent", nlohmann::json::object()},
    StampCase{"Null", {{"utcCreatedUnix", nullptr}}},
    StampCase{"Text", {{"utcCreatedUnix", "1893456000000"}}},
    StampCase{"Fraction", {{"utcCreatedUnix", 1893456000000.5}}},
    StampCase{"Placeholder", {{"utcCreatedUnix", {{".sv", "timestamp"}}}}},
    StampCase{"Epoch", {{"utcCreatedUnix", 0}}},
    StampCase{"BeforeThisBuild", {{"utcCreatedUnix", 1262304000000}}}),  // 2010
    [](const auto& info) { return std::string(info.param.name); });

// GetTime in a running app, with the database's answers scripted.
class GetTime : public ::testing::Test {
protected:
    void SetUp() override {
        cloud_.userId = "u";
        lab_ = std::make_unique<RankingLabFixture>(save_.path(), cloud_);
        time_ = TimeManager::I();
        // Short enough that even two steps without an answer end well within the five seconds Run
        // allows.
        time_->stepTimeoutSeconds = 0.3f;
        // A recognisable old date: a failed GetTime must leave it untouched, and a successful one
        // must replace it.
        time_->dateTime = kBefore;
    }
    // Runs GetTime to its end; its result.
    bool Run() {
        std::optional<bool> result;
        // The lambda captures nothing and takes its data as parameters. Captures would live in the
        // temporary lambda and be gone after the first suspension, while parameters are kept in
        // the coroutine's own frame.
        time_->StartRoutine([](TimeManager* time, std::optional<bool>* out) -> Routine<> {
            *out = co_await time->GetTime();
        }(time_, &result));
        EXPECT_TRUE(lab_->StepUntil([&] { return result.has_value(); }, 5.0f));
        // If GetTime never ended, the result is true, so the failure tests, which expect false, do
        // not take a hang for a proper failure.
        return result.value_or(true);
    }

    static constexpr local_time<milliseconds> kBefore{milliseconds{123}};
    // The folder and the cloud are declared before lab_, which is given both, so they outlive it.
    TempFolder save_;
    ScriptedCloud cloud_;
    std::unique_ptr<RankingLabFixture> lab_;
    TimeManager* time_ = nullptr;
};

TEST_F(GetTime, StampsThenReadsTheServersClock) {
    const std::int64_t now = UtcMs(2030y / 7 / 14, 3);
    // The write must send the placeholder and not the device's own time, since the date is meant
    // to come from the server.
    cloud_.onWrite = [](const std::string&, const nlohmann::json& value) {
        EXPECT_EQ(value, (nlohmann::json{{"utcCreatedUnix", {{".sv", "timestamp"}}}}));
        return TaskResult{TaskStatus::Completed, {}};
    };
    cloud_.onRead = [&](const std::string&) { return std::pair{TaskResult{TaskStatus::Completed, {}}, TimeNode(now)}; };
    EXPECT_TRUE(Run());
    // The order matters: the read has to follow the write to find a fresh stamp and not one from
    // an earlier run.
    EXPECT_EQ(cloud_.calls, (std::vector<std::string>{"set _TIME_", "get _TIME_"}));
    EXPECT_EQ(time_->year(), 2030);
    EXPECT_EQ(time_->month(), 7);
    EXPECT_EQ(time_->day(), 14);
    // 03:00 UTC becomes 12:00 in Japan, still on 14 July. dateTime keeps the full time of day, not
    // just the date.
    EXPECT_EQ(time_->dateTime.time_since_epoch(), milliseconds{now} + hours{9});
}

struct FailureCase {
    const char* name;
    std::optional<TaskStatus> write;  // nothing: the write never answers
    // Empty when the read never answers, and also when a failed write means it is never reached.
    std::optional<TaskStatus> read;
    nlohmann::json stamp;
    std::vector<std::string> calls;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class GetTimeFailure : public GetTime, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(GetTimeFailure, YieldsFalseAndKeepsTheLastDate) {
    const FailureCase& c = GetParam();
    // An unset handler leaves that step without an answer, so the step timeout has to end it.
    if (c.write) cloud_.onWrite = [&](const std::string&, const nlohmann::json&) { return TaskResult{*c.write, "x"}; };
    if (c.read) {
        cloud_.onRead = [&](const std::string&) { return std::pair{TaskResult{*c.read, {}}, TimeNode(c.stamp)}; };
    }
    EXPECT_FALSE(Run());
    // After a failed write the list holds just the "set": GetTime must stop there and not read an
    // old stamp.
    EXPECT_EQ(cloud_.calls, c.calls);
    EXPECT_EQ(time_->dateTime, kBefore);
}

// A stamp GetTime would accept, so in the cases that use it only the failed step can explain the
// false result.
const std::int64_t kPlausible = UtcMs(2030y / 7 / 14);

INSTANTIATE_TEST_SUITE_P(Steps, GetTimeFailure, ::testing::Values(
    FailureCase{"WriteFaulted", TaskStatus::Faulted, {}, kPlausible, {"set _TIME_"}},
    FailureCase{"WriteCancelled", TaskStatus::Cancelled, {}, kPlausible, {"set _TIME_"}},
    FailureCase{"WriteNeverAnswers", {}, {}, kPlausible, {"set _TIME_"}},
    FailureCase{"ReadFaulted", TaskStatus::Completed, TaskStatus::Faulted, kPlausible, {"set _TIME_", "get _TIME_"}},
    FailureCase{"ReadNeverAnswers", TaskStatus::Completed, {}, kPlausible, {"set _TIME_", "get _TIME_"}},
    FailureCase{"ValueNotAWholeNumber", TaskStatus::Completed, TaskStatus::Completed, "soon", {"set _TIME_", "get _TIME_"}},
    FailureCase{"ValueBeforeThisBuild", TaskStatus::Completed, TaskStatus::Completed, 0, {"set _TIME_", "get _TIME_"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal::test
