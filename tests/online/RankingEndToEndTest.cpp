// The calls the network date, the score upload and the ranking board make, end to end through
// the client against the real service binary, on each store.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>

#include "online/OnlineTestKit.h"
#include "online/RankingServerProcess.h"
#include "online/ServiceBackend.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

// Milliseconds since 1970 in UTC, the same unit as the service's time stamp, so the two compare
// directly.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Every test runs once per store, with a service process and a data folder of its own. Apps are
// made on demand, since several tests need more than one player or more than one run of the game.
class RankingEndToEnd : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        std::string why;
        const auto store = FreshStore(GetParam(), why);
        // A store that cannot be had on this machine skips the test with the reason and leaves
        // server_ null.
        if (!store) GTEST_SKIP() << why;
        postgres_ = *store;
        server_ = std::make_unique<RankingServerProcess>(data_.path(), postgres_);
    }
    void TearDown() override {
        // TearDown also runs after a skip, and after a test that has stopped and released the
        // service itself; server_ is null in both cases. Otherwise the clean stop is part of every
        // test.
        if (server_) {
            EXPECT_TRUE(server_->StopCleanly());
        }
    }

    // The identity lives in `settings`. Two apps given the same map act as two runs of one
    // player's game, and a fresh map is a new player. The app is not signed in yet.
    std::unique_ptr<CloudApp> NewApp(const StoredSettings& settings) {
        auto app = std::make_unique<CloudApp>();
        app->Configure(data_.path() / "save", MemoryCredentials(settings));
        app->SetServiceAddress(server_->url());
        return app;
    }

    std::unique_ptr<CloudApp> SignedInApp() {
        auto app = NewApp(std::make_shared<std::map<std::string, std::string>>());
        const auto signIn = SignIn(app->auth());
        EXPECT_TRUE(signIn.completed()) << signIn.error;
        return app;
    }

    TempFolder data_;
    std::string postgres_;
    std::unique_ptr<RankingServerProcess> server_;
};

TEST_P(RankingEndToEnd, NetworkTimeThenUploadThenReadBack) {
    auto settings = std::make_shared<std::map<std::string, std::string>>();
    auto app = NewApp(settings);
    EXPECT_FALSE(app->auth().currentUser());
    const auto signIn = SignIn(app->auth());
    ASSERT_TRUE(signIn.completed()) << signIn.error;
    const auto user = app->auth().currentUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId.size(), 32u);
    // The sign-in has to reach the credential store too, not just the running app, or the next
    // start would have no user.
    EXPECT_EQ((*settings)[CredentialStore::kUserIdKey], user->userId);
    EXPECT_FALSE((*settings)[CredentialStore::kTokenKey].empty());

    // The network date: stamp the time node with the service's clock, read it back.
    const auto time = app->database().GetReference("_TIME_");
    // The service runs on this machine and reads the same clock, so its stamp has to fall between
    // the two readings. Equal values are allowed, as all three are cut to whole milliseconds.
    const auto before = NowMs();
    const auto stamp = Set(time, {{"utcCreatedUnix", CloudDatabase::ServerTimestamp()}});
    ASSERT_TRUE(stamp.completed()) << stamp.error;
    const auto after = NowMs();
    const auto [timeRead, timeSnapshot] = Get(time);
    ASSERT_TRUE(timeRead.completed()) << timeRead.error;
    const auto serverMs = timeSnapshot.Child("utcCreatedUnix").AsInt64();
    ASSERT_TRUE(serverMs);
    EXPECT_GE(*serverMs, before);
    EXPECT_LE(*serverMs, after);

    // This month's node, from the network date in Japan time.
    using namespace std::chrono;
    // Nine hours are added before the cut to days, so a stamp of 20:00 UTC on 31 December belongs
    // to January of the next year.
    const year_month_day date{floor<days>(sys_time<milliseconds>(milliseconds(*serverMs)) + hours(9))};
    const auto ranking = app->database().GetReference(
        "_" + std::to_string(static_cast<int>(date.year())) + "_" +
        std::to_string(static_cast<unsigned>(date.month())) + "_/VIDEOSLOT");
    const std::string& uid = user->userId;

    // Reading an entry nobody wrote completes without an error and gives a snapshot that does not
    // exist. Its children can still be asked for and convert to nothing.
    const auto [noneRead, none] = Get(ranking.Child(uid));
    ASSERT_TRUE(noneRead.completed()) << noneRead.error;
    EXPECT_FALSE(none.exists());
    EXPECT_FALSE(none.Child("odds").AsFloat());

    const std::string timeDate = std::to_string(static_cast<unsigned>(date.month())) + "/14";
    // 30 is exact in binary and 31.7 is not, so the second value shows that no digit is lost on
    // the way to the store and back. It also overwrites the first entry of the same player.
    for (const float odds : {30.0f, 31.7f}) {
        // The 0.5 rounds to the nearest integer before the cast cuts it off: 31.7 gives 3170 even
        // if the product lands just below.
        const auto upload = Update(ranking, {{uid, EntryValue(uid, "メダル王", static_cast<int>(odds * 100.0f + 0.5f), 100,
                                                              odds, timeDate)}});
        ASSERT_TRUE(upload.completed()) << upload.error;
        const auto [entryRead, entry] = Get(ranking.Child(uid));
        ASSERT_TRUE(entryRead.completed()) << entryRead.error;
        EXPECT_EQ(entry.Child("name").AsString(), "メダル王");
        EXPECT_EQ(entry.Child("id").AsString(), uid);
        EXPECT_EQ(entry.Child("timeDate").AsString(), timeDate);
        EXPECT_EQ(entry.Child("win").AsInt32(), static_cast<int>(odds * 100.0f + 0.5f));
        EXPECT_EQ(entry.Child("bet").AsInt64(), 100);
        EXPECT_EQ(entry.Child("odds").AsFloat(), odds);  // exactly the float that was sent
    }
}

// The limit cuts through a tie. Of 56 entries, seven have odds 0 (i = 0, 9, ... 54) and six have
// to go, so just one of the seven stays: the one with the greatest key.
TEST_P(RankingEndToEnd, TopFiftyComeInAscendingOddsWithTiesInKeyOrder) {
    const auto node = RankingNode("STRIKEGAME");
    std::vector<std::pair<float, std::string>> written;
    for (int i = 0; i < 56; ++i) {
        // A new app with empty credentials is a new player, which gives each entry its own key.
        auto app = SignedInApp();
        const auto uid = app->auth().currentUser()->userId;
        // Multiples of 2.5 are exact as floats, so equal odds are truly equal here and in the
        // store.
        const float odds = static_cast<float>(i % 9) * 2.5f;  // every value shared by six or seven players
        const auto upload = Update(app->database().GetReference(node),
                                   {{uid, EntryValue(uid, "p" + std::to_string(i), (i % 9) * 125, 50, odds)}});
        ASSERT_TRUE(upload.completed()) << upload.error;
        written.emplace_back(odds, uid);
    }
    // Pairs compare by odds first and by id second, which is the order the query has to give. The
    // last 50 are then the best 50, still ascending.
    std::sort(written.begin(), written.end());
    const std::vector<std::pair<float, std::string>> expected(written.end() - 50, written.end());

    auto reader = NewApp(std::make_shared<std::map<std::string, std::string>>());  // reads need no sign-in
    const auto query = reader->database().GetReference(node).OrderByChild("odds").LimitToLast(50);
    // The same query is sent twice and has to give the same rows in the same order.
    for (int pass = 0; pass < 2; ++pass) {
        const auto [read, top] = Get(query);
        ASSERT_TRUE(read.completed()) << read.error;
        ASSERT_EQ(top.children().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& child = top.children()[i];
            EXPECT_EQ(child.key(), expected[i].second) << "rank " << i;
            EXPECT_EQ(child.Child("odds").AsFloat(), expected[i].first) << "rank " << i;
            EXPECT_EQ(child.Child("id").AsString(), expected[i].second);
        }
    }
}

TEST_P(RankingEndToEnd, IdAndTokenOutliveARestartOfTheGameAndOfTheService) {
    auto settings = std::make_shared<std::map<std::string, std::string>>();
    const auto node = RankingNode("OVERCOMEGAME");
    std::string uid;
    {
        // The app ends with this block. From here on the player's identity exists only in
        // `settings`.
        auto app = NewApp(settings);
        ASSERT_TRUE(SignIn(app->auth()).completed());
        uid = app->auth().currentUser()->userId;
        ASSERT_TRUE(Update(app->database().GetReference(node), {{uid, EntryValue(uid, "a", 500, 100, 5.0f)}})
                        .completed());
    }
    ASSERT_TRUE(server_->StopCleanly(SIGINT));
    // The new process starts before the assignment destroys the old object, so the old service
    // must already have stopped and released the data folder.
    server_ = std::make_unique<RankingServerProcess>(data_.path(), postgres_);

    struct stat secret {};
    ASSERT_EQ(stat((data_.path() / "token-secret").c_str(), &secret), 0);
    // The mask drops the file-type bits. What remains has to be read and write for the owner and
    // nothing for anyone else.
    EXPECT_EQ(secret.st_mode & 0777, 0600u);

    // NewApp asks server_ for its address, so the app reaches the restarted service even on
    // another port.
    auto app = NewApp(settings);
    const auto user = app->auth().currentUser();  // restored without a sign-in
    ASSERT_TRUE(user);
    EXPECT_EQ(user->userId, uid);
    const auto [read, entry] = Get(app->database().GetReference(node).Child(uid));
    ASSERT_TRUE(read.completed()) << read.error;
    EXPECT_EQ(entry.Child("odds").AsFloat(), 5.0f);
    // Reads need no sign-in, so it is this write that shows the restarted service still accepts
    // the token it issued before.
    const auto better = Update(app->database().GetReference(node), {{uid, EntryValue(uid, "a", 700, 100, 7.0f)}});
    EXPECT_TRUE(better.completed()) << better.error;
    EXPECT_TRUE(server_->StopCleanly(SIGINT));
    // Leaves null for TearDown, which would otherwise try to stop the service a second time.
    server_.reset();
}

TEST_P(RankingEndToEnd, ATokenTheServiceRefusesIsForgottenSoTheNextSignInRecovers) {
    // The stored id has the 32 characters of a real one. The app takes the stored pair as its user
    // without asking the service, so the refusal comes with the first write.
    const std::string staleUid(32, 'a');
    auto settings = std::make_shared<std::map<std::string, std::string>>(std::map<std::string, std::string>{
        {CredentialStore::kUserIdKey, staleUid},
        {CredentialStore::kTokenKey, "v1." + staleUid + "." + std::string(64, '0')}});
    auto app = NewApp(settings);
    ASSERT_TRUE(app->auth().currentUser());
    const auto time = app->database().GetReference("_TIME_");
    const nlohmann::json stamp = {{"utcCreatedUnix", CloudDatabase::ServerTimestamp()}};

    // The refused write has to clear both the user in memory and the stored token. If either
    // stayed, the game would come back with the same refused token.
    EXPECT_EQ(Set(time, stamp).status, TaskStatus::Faulted);
    EXPECT_FALSE(app->auth().currentUser());
    EXPECT_EQ((*settings)[CredentialStore::kTokenKey], "");

    ASSERT_TRUE(SignIn(app->auth()).completed());
    // The old id is not recovered: the player goes on under a new one.
    EXPECT_NE(app->auth().currentUser()->userId, staleUid);
    const auto retry = Set(time, stamp);
    EXPECT_TRUE(retry.completed()) << retry.error;
}

INSTANTIATE_TEST_SUITE_P(Stores, RankingEndToEnd, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return BackendName(info.param); });

}  // namespace
}  // namespace medal::test
