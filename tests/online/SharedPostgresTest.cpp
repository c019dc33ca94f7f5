// Several service processes on one PostgreSQL database serve the same players.
#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "online/OnlineTestKit.h"
#include "online/RankingServerProcess.h"
#include "online/ServiceBackend.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

TEST(SharedPostgres, TwoServicesStartedTogetherShareTheirPlayersAndRankings) {
    std::string why;
    const auto store = FreshStore(Backend::Postgres, why);
    if (!store) GTEST_SKIP() << why;
    TempFolder folderA, folderB, secrets;
    // Both services are given this one secret file. The temporary stream closes at the end of its
    // statement, so the text is on disk before either process starts.
    const auto secret = secrets.path() / "token-secret";
    std::ofstream(secret) << std::string(64, 'k') << "\n";

    // Started at the same moment, so both create the schema at once.
    auto startA = std::async(std::launch::async, [&] { return std::make_unique<RankingServerProcess>(folderA.path(), *store, secret); });
    auto startB = std::async(std::launch::async, [&] { return std::make_unique<RankingServerProcess>(folderB.path(), *store, secret); });
    // get() waits until the process object is built and rethrows here whatever its constructor
    // threw on the other thread.
    auto serverA = startA.get();
    auto serverB = startB.get();

    // Both apps keep their credentials in this one map. Only atA signs in; atB makes no sign-in
    // call and has just the map in common with it.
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
    // The entry is filed under the user id that A's sign-in produced, although B receives it.
    const auto upload = Update(atB.database().GetReference(node), {{uid, EntryValue(uid, "both", 800, 100, 8.0f)}});
    ASSERT_TRUE(upload.completed()) << upload.error;

    // The entry went in through B and is read through A, whose data folder is a different one, so
    // the common database has to carry it. Exactly one child also shows that the fresh schema held
    // no other rows.
    const auto [read, top] = Get(atA.database().GetReference(node).OrderByChild("odds").LimitToLast(50));
    ASSERT_TRUE(read.completed()) << read.error;
    ASSERT_EQ(top.children().size(), 1u);
    EXPECT_EQ(top.children()[0].key(), uid);
    EXPECT_TRUE(serverA->StopCleanly());
    EXPECT_TRUE(serverB->StopCleanly());
}

}  // namespace
}  // namespace medal::test
