// The score upload of a side game against a ranking service started on port 0: what it writes,
// what it leaves alone, and what the player sees when something fails.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

#include "core/SaveLoad.h"
#include "core/TimeManager.h"
#include "online/CloudApp.h"
#include "online/OnlineTestKit.h"
#include "online/RankingLabFixture.h"
#include "online/ScriptedCloud.h"
#include "online/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"
#include "platform/Transform.h"
#include "server/ServiceLauncher.h"

namespace medal::test {
namespace {

// The tests compare these word for word, line breaks included, so a change of wording in the
// window has to be made here as well.
constexpr const char* kCompleted = "アップロードが完了しました。";
constexpr const char* kFailed = "通信に失敗しました。\n通信環境が良いところで\nもう一度お試し下さい。";
constexpr const char* kTimeFailed = "日時取得に失敗しました。\n通信環境が良いところで\nもう一度お試し下さい。";

// The game's cloud client, counting the entry writes it sends.
class CountingCloud : public CloudService {
public:
    CloudApp app;
    // Counts updates when they are sent, before their outcome is known, so a write that fails
    // counts too. SetValue is passed on uncounted; an upload that finds no earlier entry raises
    // this by exactly one.
    int entryWrites = 0;

    void Configure(std::filesystem::path folder, CredentialStore store) override { app.Configure(folder, store); }
    void Connect() override { app.Connect(); }
    std::optional<std::string> CurrentUserId() const override { return app.CurrentUserId(); }
    void SignInAnonymously(WriteHandler handler) override { app.SignInAnonymously(std::move(handler)); }
    void SetValue(const std::string& path, nlohmann::json value, WriteHandler handler) override {
        app.SetValue(path, std::move(value), std::move(handler));
    }
    void UpdateChildren(const std::string& path, nlohmann::json children, WriteHandler handler) override {
        ++entryWrites;
        app.UpdateChildren(path, std::move(children), std::move(handler));
    }
    void GetValue(const std::string& path, ReadHandler handler) override { app.GetValue(path, std::move(handler)); }
    void QueryLast(const std::string& path, const std::string& child, int limit, ReadHandler handler) override {
        app.QueryLast(path, child, limit, std::move(handler));
    }
};

class RankingUpload : public ::testing::Test {
protected:
    // The order matters: port 0 lets the system pick a port, so Url() has an answer only after the
    // launch, and the address has to be in the save folder before the fixture starts on that
    // folder.
    void SetUp() override {
        ServiceOptions options;
        options.port = 0;
        options.dataDir = data_.path();
        service_ = ServiceLauncher::Launch(options);
        StoreServiceAddress(save_.path(), Url());
        lab_ = std::make_unique<RankingLabFixture>(save_.path(), cloud_);
    }
    // The fixture works on cloud_ by reference, so it ends first, while the client and the service
    // still exist.
    void TearDown() override { lab_.reset(); }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(service_->port()); }
    // Reads the player's entry with an HTTP client of its own rather than through the game's cloud
    // client, so the tests see what the service holds and not what the client believes it wrote.
    // The service has to be running. Without a signed-in user it asks for the entry "none".
    nlohmann::json Stored() {
        httplib::Client http("127.0.0.1", service_->port());
        const auto uid = cloud_.CurrentUserId().value_or("none");
        return nlohmann::json::parse(http.Get(("/v1/db/" + RankingNode("VIDEOSLOT") + "/" + uid).c_str())->body)["value"];
    }
    RankingUploader& uploader() { return lab_->uploader(); }

    // Members are destroyed in reverse order, so both folders outlive the service and the client
    // that use them.
    TempFolder data_, save_;
    std::unique_ptr<RankingService> service_;
    CountingCloud cloud_;
    std::unique_ptr<RankingLabFixture> lab_;
};

// VideoSlot(12000, 3) is a win of 12000 on a bet of 3 × 20 = 60, which gives odds of 12000 / 60 =
// 200.
TEST_F(RankingUpload, APlayerWithNoEntryGetsOneOfTheNetworkDate) {
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));
    EXPECT_EQ(uploader().messageText->str(), kCompleted);
    const auto stored = Stored();
    ASSERT_TRUE(stored.is_object()) << stored;
    // The expected day is taken from the game's own time after the upload, not from the machine's
    // clock. Month and day have no leading zeros, as in "7/4".
    const TimeManager& time = *TimeManager::I();
    EXPECT_EQ(stored["name"], "テスト");
    EXPECT_EQ(stored["id"], *cloud_.CurrentUserId());
    EXPECT_EQ(stored["timeDate"], std::to_string(time.month()) + "/" + std::to_string(time.day()));
    EXPECT_EQ(stored["win"], 12000);
    EXPECT_EQ(stored["bet"], 60);
    EXPECT_EQ(stored["odds"], 200.0);
    EXPECT_EQ(uploader().rankingRef, RankingNode("VIDEOSLOT"));
}

// Results are compared by odds on the same bet of 60: 12000 gives 200, 600 gives 10 and 24000
// gives 400. Upload() reports success for the skipped results too, so only the write count tells a
// skipped one from a stored one.
TEST_F(RankingUpload, AnEqualOrWorseResultWritesNothingAndShowsSuccessABetterOneReplacesIt) {
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));
    ASSERT_EQ(cloud_.entryWrites, 1);
    for (const auto& notBetter : {RankingScore::VideoSlot(12000, 3), RankingScore::VideoSlot(600, 3)}) {
        ASSERT_TRUE(lab_->Upload(notBetter));
        EXPECT_EQ(uploader().messageText->str(), kCompleted);
        EXPECT_EQ(cloud_.entryWrites, 1);
    }
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(24000, 3)));
    EXPECT_EQ(cloud_.entryWrites, 2);
    EXPECT_EQ(Stored()["odds"], 400.0);
}

TEST_F(RankingUpload, ANameWithControlOrDirectionCharactersIsCleanedNotRefused) {
    // The bytes are U+202E (right-to-left override), an escape character and a bell. Only these
    // three go; the "[0m" after the escape is printable text and stays in the name. The service
    // itself answers such names with 400, so the cleaning has to happen before the entry is sent.
    SaveLoad::I()->mydata.userName = "\xE2\x80\xAEメダル\x1B[0m王\x07";
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));
    EXPECT_EQ(uploader().messageText->str(), kCompleted);
    EXPECT_EQ(Stored()["name"], "メダル[0m王");
}

TEST_F(RankingUpload, AServiceThatIsDownShowsTheErrorAndRetryUploadsOnceItIsBack) {
    cloud_.app.SetServiceAddress("127.0.0.1:1");  // nothing listens there
    EXPECT_FALSE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));
    // A fresh installation cannot sign in: the communication error, never the success text.
    EXPECT_TRUE(uploader().errorMessageText->enabled());
    EXPECT_FALSE(uploader().messageText->enabled());
    EXPECT_EQ(uploader().errorMessageText->str(), kFailed);
    // No user id was gained, so the retry below has to sign in as well as upload.
    EXPECT_FALSE(cloud_.CurrentUserId());
    EXPECT_TRUE(uploader().retryButton->gameObject().activeSelf());
    EXPECT_TRUE(uploader().cancelButton->interactable);
    EXPECT_TRUE(uploader().uploadFlg);  // the director still waits

    cloud_.app.SetServiceAddress(Url());
    lab_->StepFrames(10);  // the window has grown to full size
    const auto retry = lab_->Press("RankingUploader/MainWindow/Panel/RetryButton");
    ASSERT_TRUE(retry.clicked) << retry.reason;
    // The button disappears with the press itself, before the outcome of the new attempt is known.
    EXPECT_FALSE(uploader().retryButton->gameObject().activeSelf());
    // Press() only starts the new attempt, so frames are stepped until the uploader lets the
    // director go on.
    ASSERT_TRUE(lab_->StepUntil([&] { return !uploader().uploadFlg; }));
    EXPECT_EQ(uploader().messageText->str(), kCompleted);
    EXPECT_EQ(Stored()["odds"], 200.0);
}

// The first upload leaves a user id behind, so the second has no sign-in to fail at and gets as
// far as fetching the date. That is why the text differs from the one a fresh installation sees.
TEST_F(RankingUpload, ASignedInPlayerWhoseServiceIsDownSeesTheDateError) {
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));  // signs in
    cloud_.app.SetServiceAddress("127.0.0.1:1");
    EXPECT_FALSE(lab_->Upload(RankingScore::VideoSlot(24000, 3)));
    EXPECT_EQ(uploader().errorMessageText->str(), kTimeFailed);
}

TEST_F(RankingUpload, CancelAfterAFailureClosesTheWindowAndReleasesTheDirectorTwoSecondsLater) {
    cloud_.app.SetServiceAddress("127.0.0.1:1");
    ASSERT_FALSE(lab_->Upload(RankingScore::VideoSlot(12000, 3)));
    lab_->StepFrames(10);
    const auto cancel = lab_->Press("RankingUploader/MainWindow/Panel/CancelButton");
    ASSERT_TRUE(cancel.clicked) << cancel.reason;
    EXPECT_FALSE(uploader().cancelButton->gameObject().activeSelf());
    // The two steps stop at about 1.9 and 2.1 seconds, on either side of the two-second wait. The
    // casts drop part of a frame each, which the 0.1 second margins absorb. In between the window
    // is already gone while the director is still held.
    lab_->StepFrames(static_cast<int>(1.9f / RankingLabFixture::kFrame));
    EXPECT_TRUE(uploader().uploadFlg);
    EXPECT_FLOAT_EQ(uploader().mainWindow->transform().localScale.x, 0.0f);  // closed at once
    lab_->StepFrames(static_cast<int>(0.2f / RankingLabFixture::kFrame));
    EXPECT_FALSE(uploader().uploadFlg);
    // Neither the failed attempt nor the cancel sent an entry.
    EXPECT_EQ(cloud_.entryWrites, 0);
}

// The year has no digit grouping and the month no leading zero: January 2027 is "_2027_1_", not
// "_2,027_01_". The path is the key under which entries are found again, so any other spelling
// would be a different ranking.
TEST(RankingPath, HasPlainDecimalYearAndMonth) {
    EXPECT_EQ(RankingUploader::RankingPath(RankingType::VIDEOSLOT, 2027, 1), "_2027_1_/VIDEOSLOT");
    EXPECT_EQ(RankingUploader::RankingPath(RankingType::STRIKEGAME, 2027, 12), "_2027_12_/STRIKEGAME");
    EXPECT_EQ(RankingUploader::RankingPath(RankingType::OVERCOMEGAME, 2030, 7), "_2030_7_/OVERCOMEGAME");
}

// Strike multiplies its arguments, 600 × 4 = 2400, and 2400 / 200 gives odds of 12. Overcome keeps
// the three values it is given. VideoSlot takes 20 per unit of its second argument, so 5 gives a
// bet of 100 and odds of 1000 / 100 = 10.
TEST(RankingScores, AreWhatEachGameWrites) {
    const auto strike = RankingScore::Strike(600, 4);
    EXPECT_EQ(strike.win, 2400);
    EXPECT_EQ(strike.bet, 200);
    EXPECT_FLOAT_EQ(strike.odds, 12.0f);
    const auto overcome = RankingScore::Overcome(3000, 100, 30.0f);
    EXPECT_EQ(overcome.win, 3000);
    EXPECT_EQ(overcome.bet, 100);
    EXPECT_FLOAT_EQ(overcome.odds, 30.0f);
    const auto slot = RankingScore::VideoSlot(1000, 5);
    EXPECT_EQ(slot.bet, 100);
    EXPECT_FLOAT_EQ(slot.odds, 10.0f);
}

}  // namespace
}  // namespace medal::test

namespace medal::test {
namespace {

// Around the turn of a month, with the database's answers scripted: the upload goes to the
// month of the network date in Japan time, whatever the device's clock says.
struct MonthTurnCase {
    const char* name;
    // This day plus utcHour is the moment the scripted database reports; ranking and timeDate are
    // what it must become in Japan, nine hours ahead.
    std::chrono::sys_days utcDay;
    int utcHour;
    const char* ranking;
    const char* timeDate;
};

// Lets GoogleTest print the case's name instead of the raw bytes of the struct.
void PrintTo(const MonthTurnCase& c, std::ostream* out) { *out << c.name; }

class UploadAtTheMonthsTurn : public ::testing::TestWithParam<MonthTurnCase> {};

TEST_P(UploadAtTheMonthsTurn, GoesToTheMonthOfTheNetworkDate) {
    using namespace std::chrono;
    const MonthTurnCase& c = GetParam();
    TempFolder save;
    ScriptedCloud cloud;
    // onSignIn stays empty and so would never answer; a user id set beforehand means the upload
    // need not wait for one.
    cloud.userId = "me";
    // The time node holds Unix time in milliseconds, so the case's moment is converted to that.
    const auto ms = duration_cast<milliseconds>((c.utcDay + hours(c.utcHour)).time_since_epoch()).count();
    nlohmann::json written;
    // Writes of the time node succeed but are not kept, so `written` ends up with the ranking
    // update. The hooks capture locals by reference, which is why those are declared before the
    // fixture.
    cloud.onWrite = [&](const std::string& path, const nlohmann::json& value) {
        if (path != "_TIME_") written = {{"path", path}, {"value", value}};
        return TaskResult{TaskStatus::Completed, {}};
    };
    cloud.onRead = [&](const std::string& path) {
        if (path == "_TIME_") {
            return std::pair{TaskResult{TaskStatus::Completed, {}},
                             DataSnapshot("_TIME_", nlohmann::json{{"utcCreatedUnix", ms}})};
        }
        // A snapshot without a value stands for a player with no entry yet, so there is no earlier
        // result that could stop the write.
        return std::pair{TaskResult{TaskStatus::Completed, {}}, DataSnapshot("me", std::nullopt)};
    };
    RankingLabFixture lab(save.path(), cloud);
    ASSERT_TRUE(lab.Upload(RankingScore::VideoSlot(12000, 3)));
    EXPECT_EQ(written["path"], c.ranking);
    EXPECT_EQ(written["value"]["me"]["timeDate"], c.timeDate);
    EXPECT_EQ(written["value"]["me"]["id"], "me");
}

using namespace std::chrono_literals;
// 14:00 UTC on 31 January is 23:00 in Japan, still January; one hour later it is midnight and
// February. 20:00 UTC on 31 December is 05:00 on 1 January, so the year has to move along with the
// month.
INSTANTIATE_TEST_SUITE_P(Clock, UploadAtTheMonthsTurn, ::testing::Values(
    MonthTurnCase{"LastHourOfJanuary", std::chrono::sys_days{2030y / 1 / 31}, 14, "_2030_1_/VIDEOSLOT", "1/31"},
    MonthTurnCase{"FirstHourOfFebruary", std::chrono::sys_days{2030y / 1 / 31}, 15, "_2030_2_/VIDEOSLOT", "2/1"},
    MonthTurnCase{"NewYearInJapanOnly", std::chrono::sys_days{2030y / 12 / 31}, 20, "_2031_1_/VIDEOSLOT", "1/1"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal::test
