// With no service address the game runs the service itself over a file in the save folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "online/OnlineTestKit.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

TEST(BuiltInService, RankingsWorkOfflineAndOutliveTheGame) {
    TempFolder save;
    // Both app objects share this map, so the second run finds the credentials that the first one
    // stored.
    auto settings = std::make_shared<std::map<std::string, std::string>>();
    const auto node = RankingNode("VIDEOSLOT");
    std::string uid;
    {
        // This app lives only in the inner block, so the first run has ended before its files are
        // examined and before the second app opens the same folder.
        CloudApp app;
        app.Configure(save.path(), MemoryCredentials(settings));
        app.SetServiceAddress("");
        ASSERT_TRUE(SignIn(app.auth()).completed());
        uid = app.auth().currentUser()->userId;
        const auto upload = Update(app.database().GetReference(node), {{uid, EntryValue(uid, "solo", 600, 20, 30.0f)}});
        ASSERT_TRUE(upload.completed()) << upload.error;
    }
    EXPECT_TRUE(std::filesystem::exists(save.path() / "ranking" / "ranking.sqlite3"));
    struct stat secret {};
    ASSERT_EQ(stat((save.path() / "ranking" / "token-secret").c_str(), &secret), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets only the owner read
    // and write the token secret.
    EXPECT_EQ(secret.st_mode & 0777, 0600u);

    CloudApp next;  // the next run of the game
    next.Configure(save.path(), MemoryCredentials(settings));
    next.SetServiceAddress("");
    // This run makes no sign-in call, so the user has to come back from the stored credentials.
    ASSERT_TRUE(next.auth().currentUser());
    EXPECT_EQ(next.auth().currentUser()->userId, uid);
    const auto [read, top] = Get(next.database().GetReference(node).OrderByChild("odds").LimitToLast(50));
    ASSERT_TRUE(read.completed()) << read.error;
    ASSERT_EQ(top.children().size(), 1u);
    EXPECT_EQ(top.children()[0].Child("name").AsString(), "solo");
    const auto time = Set(next.database().GetReference("_TIME_"), {{"utcCreatedUnix", CloudDatabase::ServerTimestamp()}});
    EXPECT_TRUE(time.completed()) << time.error;  // the token of the last run still holds
}

TEST(BuiltInService, KeepsTheServicesRulesInItsOwnProcess) {
    TempFolder save;
    CloudApp app;
    app.Configure(save.path(), MemoryCredentials(std::make_shared<std::map<std::string, std::string>>()));
    app.SetServiceAddress("");
    ASSERT_TRUE(SignIn(app.auth()).completed());
    const auto uid = app.auth().currentUser()->userId;
    const auto ranking = app.database().GetReference(RankingNode("VIDEOSLOT"));
    ASSERT_TRUE(Update(ranking, {{uid, EntryValue(uid, "solo", 600, 20, 30.0f)}}).completed());
    // A lower score is reported as completed and not as an error, so only the read at the end,
    // which still finds 30, shows that it was not stored.
    EXPECT_TRUE(Update(ranking, {{uid, EntryValue(uid, "solo", 400, 20, 20.0f)}}).completed());  // worse: kept out
    // A win of 600 on a bet of 20 gives odds of 30, so a claim of 99 contradicts the entry's own
    // figures.
    const auto forged = Update(ranking, {{uid, EntryValue(uid, "solo", 600, 20, 99.0f)}});
    EXPECT_EQ(forged.status, TaskStatus::Faulted);
    EXPECT_NE(forged.error.find("win divided by bet"), std::string::npos) << forged.error;
    const auto [read, entry] = Get(ranking.Child(uid));
    ASSERT_TRUE(read.completed()) << read.error;
    EXPECT_EQ(entry.Child("odds").AsFloat(), 30.0f);
}

TEST(BuiltInService, AServiceThatIsNotThereFaultsEveryCall) {
    TempFolder save;
    CloudApp app;
    app.Configure(save.path(), MemoryCredentials(std::make_shared<std::map<std::string, std::string>>()));
    // A set address is used even when nobody answers there: the calls end as Faulted and do not
    // fall back to a service over the save folder. The failed sign-in leaves no user, and the
    // failed read gives a snapshot that does not exist.
    app.SetServiceAddress("127.0.0.1:1");  // nothing listens on port 1
    EXPECT_EQ(SignIn(app.auth()).status, TaskStatus::Faulted);
    EXPECT_FALSE(app.auth().currentUser());
    const auto [read, snapshot] = Get(app.database().GetReference("_TIME_"));
    EXPECT_EQ(read.status, TaskStatus::Faulted);
    EXPECT_FALSE(snapshot.exists());
}

}  // namespace
}  // namespace medal::test
