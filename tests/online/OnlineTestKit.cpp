/*
 * Turns the cloud client's callback calls into blocking ones for the tests, and builds the values
 * the tests send. SignIn, Set, Update and both Get overloads pass through Await, which starts the
 * call, waits on a future and gives back a fault value when time runs out. The date helpers
 * compute day and month nine hours ahead of UTC, so that the entries and node names made here
 * agree with each other.
 */
#include "online/OnlineTestKit.h"

#include <future>
#include <mutex>

namespace medal::test {

namespace {

constexpr std::chrono::seconds kCallTimeout{15};

// The completion handler holds its own share of the promise. A completion that comes after the
// time-out therefore still finds a live promise to set, although Await has returned. The handler
// may complete once: a second set_value would throw.
template <class Result, class Start>
Result Await(Start start, Result timedOut) {
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    start(promise);
    if (future.wait_for(kCallTimeout) != std::future_status::ready) return timedOut;
    return future.get();
}

const TaskResult kTimedOut{TaskStatus::Faulted, "no completion within the test's time-out"};

}  // namespace

TaskResult SignIn(CloudAuth& auth) {
    return Await<TaskResult>([&](auto promise) {
        auth.SignInAnonymously([promise](const TaskResult& r) { promise->set_value(r); });
    }, kTimedOut);
}

TaskResult Set(const DatabaseReference& ref, nlohmann::json value) {
    return Await<TaskResult>([&](auto promise) {
        // Moving is right because Await calls the start function exactly once.
        ref.SetValue(std::move(value), [promise](const TaskResult& r) { promise->set_value(r); });
    }, kTimedOut);
}

TaskResult Update(const DatabaseReference& ref, nlohmann::json children) {
    return Await<TaskResult>([&](auto promise) {
        ref.UpdateChildren(std::move(children), [promise](const TaskResult& r) { promise->set_value(r); });
    }, kTimedOut);
}

std::pair<TaskResult, DataSnapshot> Get(const DatabaseReference& ref) {
    using Answer = std::pair<TaskResult, DataSnapshot>;
    return Await<Answer>([&](auto promise) {
        // The pair copies both references, so the answer stays valid after the handler has
        // returned.
        ref.GetValue([promise](const TaskResult& r, const DataSnapshot& s) { promise->set_value({r, s}); });
    }, Answer{kTimedOut, {}});
}

std::pair<TaskResult, DataSnapshot> Get(const DatabaseQuery& query) {
    using Answer = std::pair<TaskResult, DataSnapshot>;
    return Await<Answer>([&](auto promise) {
        query.GetValue([promise](const TaskResult& r, const DataSnapshot& s) { promise->set_value({r, s}); });
    }, Answer{kTimedOut, {}});
}

CredentialStore MemoryCredentials(const StoredSettings& values) {
    auto lock = std::make_shared<std::mutex>();  // set runs on the client's worker thread
    return CredentialStore{
        [values, lock](const std::string& key) {
            std::lock_guard guard(*lock);
            // find leaves the map alone when a key is unknown, where operator[] would add an empty
            // entry. An unknown key reads as "".
            const auto found = values->find(key);
            return found == values->end() ? std::string() : found->second;
        },
        [values, lock](const std::string& key, const std::string& value) {
            std::lock_guard guard(*lock);
            (*values)[key] = value;
        }};
}

nlohmann::json EntryValue(const std::string& uid, const std::string& name, int win, int bet, float odds,
                          const std::string& timeDate) {
    return {{"name", name}, {"id", uid}, {"timeDate", timeDate.empty() ? TodayTimeDate() : timeDate},
            {"win", win}, {"bet", bet}, {"odds", odds}};
}

std::string TodayTimeDate() {
    using namespace std::chrono;
    // The nine hours are added before the cut to whole days: 20:00 UTC on 31 January is already
    // 2/1 here. Month and day are written without leading zeros.
    const year_month_day today{floor<days>(system_clock::now() + hours(9))};
    return std::to_string(static_cast<unsigned>(today.month())) + "/" + std::to_string(static_cast<unsigned>(today.day()));
}

std::string RankingNode(const std::string& game, int monthsAhead) {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now() + hours(9))};
    // year_month arithmetic carries the year: December 2026 plus 1 is 2027_1, and January 2027
    // minus 1 is 2026_12.
    const auto month = year_month{today.year(), today.month()} + months(monthsAhead);
    return "_" + std::to_string(static_cast<int>(month.year())) + "_" +
           std::to_string(static_cast<unsigned>(month.month())) + "_/" + game;
}

}  // namespace medal::test
