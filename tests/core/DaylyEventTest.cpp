/*
 * Checks how the resident DaylyEvent turns the device's weekday into a Week, and which bonus each
 * day gives. A replaceable clock source feeds the lookup, which runs as a routine and needs
 * stepped frames to finish. The bonus table is tested on its own, one case per day, without
 * booting the app.
 */
#include "core/DaylyEvent.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/DeviceClock.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace medal::testing {
namespace {

// A device clock that says a fixed weekday, or cannot tell.
class FakeWeekday {
public:
    explicit FakeWeekday(std::optional<int> day) { Set(day); }
    // An empty source hands the question back to the device's clock, so later tests do not inherit
    // the fixed day.
    ~FakeWeekday() { DeviceClock::SetSource({}); }
    void Set(std::optional<int> day) {
        // The day is captured by value, since the source is called long after Set has returned.
        DeviceClock::SetSource([day]() -> std::optional<std::tm> {
            if (!day) return std::nullopt;
            std::tm t{};
            // Only the weekday is filled in: 0 is Sunday and 6 is Saturday, as in std::tm.
            t.tm_wday = *day;
            return t;
        });
    }
};

// Runs LocalGetTime on the resident DaylyEvent to its end.
Week LookUp(CoreFixture& app) {
    DaylyEvent& event = *DaylyEvent::I();
    const RoutineHandle running = event.StartRoutine(event.LocalGetTime());
    // The routine sets the week on a later frame, so the result is read only once it has ended.
    EXPECT_TRUE(app.StepUntil([&] { return !event.IsRoutineRunning(running); }, 1.0f));
    return event.week;
}

TEST(DaylyEvent, TakesTheWeekdayFromTheClockAfterAFrameAndKnowsWhenItCannotTell) {
    TempFolder folder;
    CoreFixture app(folder.path());
    FakeWeekday clock(6);
    DaylyEvent& event = *DaylyEvent::I();
    EXPECT_EQ(event.week, Week::None);
    event.StartRoutine(event.LocalGetTime());
    EXPECT_EQ(event.week, Week::None);  // not before the next frame
    EXPECT_EQ(LookUp(app), Week::Saturday);
    EXPECT_EQ(event.Bonus().pmjpcBalls, 7);
    clock.Set(std::nullopt);
    // A clock that cannot tell clears the Saturday found before instead of keeping it, and the
    // bonus falls back to its defaults.
    EXPECT_EQ(LookUp(app), Week::None);
    EXPECT_EQ(event.Bonus(), WeekdayBonus{});
    clock.Set(0);
    EXPECT_EQ(LookUp(app), Week::Sunday);
}

TEST(DaylyEvent, TheDeviceClockAlwaysTellsADay) {
    DeviceClock::SetSource({});
    const auto now = DeviceClock::LocalNow();
    ASSERT_TRUE(now.has_value());
    EXPECT_GE(now->tm_wday, 0);
    EXPECT_LE(now->tm_wday, 6);
}

struct BonusCase {
    Week day;
    WeekdayBonus bonus;
};

// Starts from the defaults and applies one change, so comparing whole records also proves that the
// other rules stayed as they were. Lambdas without captures convert to this function pointer.
WeekdayBonus With(void (*change)(WeekdayBonus&)) {
    WeekdayBonus b;
    change(b);
    return b;
}

class WeekdayRules : public ::testing::TestWithParam<BonusCase> {};

TEST_P(WeekdayRules, EachDayChangesOnlyItsOwnGamesRule) {
    EXPECT_EQ(WeekdayBonus::Of(GetParam().day), GetParam().bonus);
    // The row text is empty for None and for no other day.
    EXPECT_EQ(WeekdayBonus::RowText(GetParam().day).empty(), GetParam().day == Week::None);
}

INSTANTIATE_TEST_SUITE_P(
    Days, WeekdayRules,
    ::testing::Values(BonusCase{Week::None, WeekdayBonus{}},
                      BonusCase{Week::Sunday, With([](WeekdayBonus& b) {
                                    b.pusherRewardBalls = 18;
                                    b.slotBallWin = 2;
                                })},
                      BonusCase{Week::Monday, With([](WeekdayBonus& b) { b.strikeStockBalls = 2; })},
                      BonusCase{Week::Tuesday, With([](WeekdayBonus& b) { b.jpcCloseCubesShown = true; })},
                      BonusCase{Week::Wednesday, With([](WeekdayBonus& b) { b.overcomeClunExtraBalls = 1; })},
                      BonusCase{Week::Thursday, With([](WeekdayBonus& b) { b.sjpcCloseCubesShown = true; })},
                      BonusCase{Week::Friday, With([](WeekdayBonus& b) { b.freeSpinExtra = 5; })},
                      BonusCase{Week::Saturday, With([](WeekdayBonus& b) { b.pmjpcBalls = 7; })}));

}  // namespace
}  // namespace medal::testing
