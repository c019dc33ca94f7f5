// Several service processes on one PostgreSQL database serve the same players.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "online/OnlineTestKit.h"
#include "online/RankingServerProcess.h"
#include "online/ServiceBackend.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

// Follows one player across two processes: signed in at A, written through B and read back at A,
// first without and then with a cached board.
TEST(SharedPostgres, TwoServicesStartedTogetherShareTheirPlayersAndRankings) {
    std::string why;
    const auto store = FreshStore(Backend::Postgres, why);
    if (!store) GTEST_SKIP() << why;
    TempFolder folderA, folderB, secrets;
    // Both processes get the same secret, so a token issued by A is accepted by B. With a secret
    // each, the upload through B would be refused.
    const auto secret = secrets.path() / "token-secret";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // server reads it.
    std::ofstream(secret) << std::string(64, 'k') << "\n";

    // Started at the same moment, so both create the schema at once.
    auto startA = std::async(std::launch::async, [&] { return std::make_unique<RankingServerProcess>(folderA.path(), *store, secret); });
    // launch::async gives each start its own thread. A deferred start would wait for get(), and
    // the two would then create the schema one after the other.
    auto startB = std::async(std::launch::async, [&] { return std::make_unique<RankingServerProcess>(folderB.path(), *store, secret); });
    // get() also rethrows what the constructor threw, so a server that failed to start ends the
    // test here.
    auto serverA = startA.get();
    auto serverB = startB.get();

    // Both apps keep their credentials in this one map. That makes atB the same player without a
    // sign-in of its own.
    auto settings = std::make_shared<std::map<std::string, std::string>>();
    const auto node = RankingNode("OVERCOMEGAME");
    CloudApp atA;
    atA.Configure(folderA.path(), MemoryCredentials(settings));
    atA.SetServiceAddress(serverA->url());
    ASSERT_TRUE(SignIn(atA.auth()).completed());
    const auto uid = atA.auth().currentUser()->userId;

    CloudApp atB;  // the same player, sent to the other process
    atB.Configure(folderB.path(), MemoryCredentials(settings));
    atB.SetServiceAddress(serverB->url());
    const auto upload = Update(atB.database().GetReference(node), {{uid, EntryValue(uid, "both", 800, 100, 8.0f)}});
    ASSERT_TRUE(upload.completed()) << upload.error;

    // Finds the entry written through B, and leaves A holding the board that the next part expects
    // to go stale.
    const auto [read, top] = Get(atA.database().GetReference(node).OrderByChild("odds").LimitToLast(50));
    ASSERT_TRUE(read.completed()) << read.error;
    ASSERT_EQ(top.children().size(), 1u);
    EXPECT_EQ(top.children()[0].key(), uid);

    // A has that board in its cache now; a better entry written through B shows there within
    // a second, and one written through A at once.
    const auto better = Update(atB.database().GetReference(node), {{uid, EntryValue(uid, "both", 1600, 100, 16.0f)}});
    ASSERT_TRUE(better.completed()) << better.error;
    // The clock starts once B has answered the write, so only the delay until A shows it is
    // measured.
    const auto start = std::chrono::steady_clock::now();
    float seen = 0.0f;
    // Polls until the new odds appear or three seconds pass. Comparing floats exactly is fine here
    // because 16.0 has an exact binary form.
    while (seen != 16.0f && std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) {
        const auto [again, board] = Get(atA.database().GetReference(node).OrderByChild("odds").LimitToLast(50));
        ASSERT_TRUE(again.completed()) << again.error;
        seen = board.children().at(0).Child("odds").AsFloat().value_or(0.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(seen, 16.0f);
    // One second for the cached board to expire, plus half a second for the 50 ms polling steps
    // and the requests themselves.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
    const auto own = Update(atA.database().GetReference(node), {{uid, EntryValue(uid, "both", 2400, 100, 24.0f)}});
    ASSERT_TRUE(own.completed()) << own.error;
    const auto [after, board] = Get(atA.database().GetReference(node).OrderByChild("odds").LimitToLast(50));
    // A single read without polling: A's own write must already show, or this would still see 16.
    EXPECT_EQ(board.children().at(0).Child("odds").AsFloat(), 24.0f);
    EXPECT_TRUE(serverA->StopCleanly());
    EXPECT_TRUE(serverB->StopCleanly());
}

// Checks that the best entry wins whatever order the two processes' writes reach the database in.
TEST(SharedPostgres, WritesOfOneMonthThroughTwoServicesAtOnceKeepEachPlayersBest) {
    std::string why;
    const auto store = FreshStore(Backend::Postgres, why);
    if (!store) GTEST_SKIP() << why;
    TempFolder folderA, folderB, secrets;
    const auto secret = secrets.path() / "token-secret";
    std::ofstream(secret) << std::string(64, 'k') << "\n";
    RankingServerProcess serverA(folderA.path(), *store, secret);
    RankingServerProcess serverB(folderB.path(), *store, secret);
    const auto node = RankingNode("VIDEOSLOT");

    // Entry k wins 20 × k on a bet of 20, so its odds are k and the best is 12. Even k go to A and
    // odd k to B, six for each player on each side, so B's 11 may well arrive after A's 12 and
    // must not replace it.
    constexpr int kPlayers = 6, kWrites = 12;  // under the per-player burst
    std::vector<std::pair<std::string, std::string>> players;
    httplib::Client signUp(serverA.url());
    for (int p = 0; p < kPlayers; ++p) {
        const auto body = nlohmann::json::parse(signUp.Post("/v1/auth/anonymous", "{}", "application/json")->body);
        players.emplace_back(body["uid"], "Bearer " + body["token"].get<std::string>());
    }
    // Each player's writes go alternately to A and B from two threads, in no set order.
    std::atomic<int> refused{0};
    auto writer = [&](const std::string& url, int parity) {
        httplib::Client http(url);
        for (int k = 1; k <= kWrites; ++k) {
            if (k % 2 != parity) continue;
            for (const auto& [uid, auth] : players) {
                const auto answer = http.Put(("/v1/db/" + node + "/" + uid).c_str(), {{"Authorization", auth}},
                                             EntryValue(uid, "p", 20 * k, 20, static_cast<float>(k)).dump(),
                                             "application/json");
                // A worse entry is answered with 200 as well, so arriving late does not count as
                // refused. What counts is a missing answer or any other status.
                if (!answer || answer->status != 200) ++refused;
            }
        }
    };
    std::thread toA(writer, serverA.url(), 0), toB(writer, serverB.url(), 1);
    toA.join();
    toB.join();
    EXPECT_EQ(refused, 0);
    // Reading through both services shows that B also sees the 12 that was written through A.
    for (const auto& url : {serverA.url(), serverB.url()}) {
        httplib::Client http(url);
        for (const auto& [uid, auth] : players) {
            const auto value = nlohmann::json::parse(http.Get(("/v1/db/" + node + "/" + uid).c_str())->body)["value"];
            EXPECT_EQ(value["odds"], static_cast<double>(kWrites)) << url << " " << uid;
        }
    }
    EXPECT_TRUE(serverA.StopCleanly());
    EXPECT_TRUE(serverB.StopCleanly());
}

}  // namespace
}  // namespace medal::test
