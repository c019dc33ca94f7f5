// The ranking board: 50 rows best first with the player's own lit, an empty month, last month
// across January, and a service that fails.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>

#include "online/CloudApp.h"
#include "online/OnlineTestKit.h"
#include "online/RankingLabFixture.h"
#include "online/ScriptedCloud.h"
#include "online/TempFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "server/ServiceLauncher.h"

namespace medal::test {
namespace {

using namespace std::chrono;

// The back colours of the player's own row and of a row without an entry.
const Color kLit{0.8f, 0.8f, 0.0f, 1.0f};
const Color kDark{0.2f, 0.2f, 0.2f, 1.0f};

// The rows count as shown once the mask group is at full alpha. After a failed read it stays at 0.
bool Downloaded(RankingBoard& board) { return board.maskGroup->alpha == 1.0f; }

// January is the case that has to step the year back as well. July and December check that the
// other months keep theirs.
TEST(RankingBoardMonth, LastMonthOfJanuaryIsDecemberOfTheYearBefore) {
    using P = std::pair<int, int>;
    EXPECT_EQ(RankingBoard::MonthShown(MonthType::ThisMonth, 2027, 1), (P{2027, 1}));
    EXPECT_EQ(RankingBoard::MonthShown(MonthType::LastMonth, 2027, 1), (P{2026, 12}));
    EXPECT_EQ(RankingBoard::MonthShown(MonthType::LastMonth, 2027, 7), (P{2027, 6}));
    EXPECT_EQ(RankingBoard::MonthShown(MonthType::LastMonth, 2027, 12), (P{2027, 11}));
}

// Whole odds lose their decimal in OVERCOMEGAME (x30) and keep it in STRIKEGAME (x12.0). More
// decimals are rounded to one, so 31.66 becomes x31.7.
TEST(RankingBoardText, OddsAreWrittenAsEachGameShowsThem) {
    EXPECT_EQ(RankingBoard::OddsText(RankingType::OVERCOMEGAME, 30.0f), "x30");
    EXPECT_EQ(RankingBoard::OddsText(RankingType::OVERCOMEGAME, 2.5f), "x2.5");
    EXPECT_EQ(RankingBoard::OddsText(RankingType::STRIKEGAME, 12.0f), "x12.0");
    EXPECT_EQ(RankingBoard::OddsText(RankingType::VIDEOSLOT, 31.66f), "x31.7");
}

// Against a service started on port 0, filled by other players over HTTP.
class RankingBoardOnline : public ::testing::Test {
protected:
    // The order matters. With port 0 the system picks a free port, known only after the launch,
    // and the address has to be in the save folder before the fixture boots the app on it.
    void SetUp() override {
        ServiceOptions options;
        options.port = 0;
        options.dataDir = data_.path();
        service_ = ServiceLauncher::Launch(options);
        StoreServiceAddress(save_.path(), "http://127.0.0.1:" + std::to_string(service_->port()));
        lab_ = std::make_unique<RankingLabFixture>(save_.path(), app_);
    }
    // Ends the fixture, which uninstalls app_ as the cloud service, while app_ and the service are
    // still alive.
    void TearDown() override { lab_.reset(); }

    // Another player's entry of this month's video-slot ranking, scoring `odds`.
    void OtherPlayer(const std::string& name, int odds) {
        // Every call signs in anew, so each entry stands under an id of its own.
        httplib::Client http("127.0.0.1", service_->port());
        const auto body = nlohmann::json::parse(http.Post("/v1/auth/anonymous", "{}", "application/json")->body);
        const std::string uid = body["uid"];
        // The win is odds times the bet of 20, so that the three numbers agree: odds 54 means a
        // win of 1080.
        const auto answer = http.Put(("/v1/db/" + RankingNode("VIDEOSLOT") + "/" + uid).c_str(),
                                     {{"Authorization", "Bearer " + body["token"].get<std::string>()}},
                                     EntryValue(uid, name, odds * 20, 20, static_cast<float>(odds)).dump(),
                                     "application/json");
        ASSERT_EQ(answer->status, 200) << answer->body;
    }
    // Waits for either outcome, the rows or the retry button. True says only that the board came
    // to an end, so callers check Downloaded as well; false is a time-out.
    bool Open() {
        lab_->board().ShowWindow();
        return lab_->StepUntil([&] { return Downloaded(lab_->board()) || lab_->board().retryButton->gameObject().activeSelf(); });
    }

    // Members are destroyed in reverse order, so the folders declared first outlast the service
    // and the app that use them.
    TempFolder data_, save_;
    std::unique_ptr<RankingService> service_;
    CloudApp app_;
    std::unique_ptr<RankingLabFixture> lab_;
};

// 54 other players and the own entry make 55 for 50 rows, so the five lowest, p1 to p5, fall off.
// From the top come p54 to p31 in rows 0 to 23, the own entry in row 24, then p30 to p6 in rows 25
// to 49.
TEST_F(RankingBoardOnline, ShowsTheTopFiftyBestFirstWithTheOwnRowLit) {
    for (int i = 1; i <= 54; ++i) OtherPlayer("<b>p" + std::to_string(i) + "</b>", i);
    // 610 / 20 = 30.5, a value no other player can have, as theirs are whole numbers. The own
    // row's place is therefore certain.
    ASSERT_TRUE(lab_->Upload(RankingScore::VideoSlot(20 * 30 + 10, 1)));  // odds 30.5: between p30 and p31
    ASSERT_TRUE(Open());
    RankingBoard& board = lab_->board();
    ASSERT_TRUE(Downloaded(board)) << board.messageText->str();
    ASSERT_EQ(board.idList.size(), 50u);
    EXPECT_EQ(board.rows[0].name->str(), "<b>p54</b>");  // shown as typed, never as markup
    EXPECT_FALSE(board.rows[0].name->richText);
    EXPECT_EQ(board.rows[0].odds->str(), "x54.0");
    EXPECT_EQ(board.rows[0].win->str(), "1080<size=50%>WIN</size>");
    EXPECT_EQ(board.rows[0].bet->str(), "20<size=75%>BET</size>");
    EXPECT_EQ(board.rows[0].rank->str(), "1<size=75%>st</size>");
    EXPECT_EQ(board.rows[1].rank->str(), "2<size=75%>nd</size>");
    EXPECT_EQ(board.rows[2].rank->str(), "3<size=75%>rd</size>");
    // The suffix does not follow the last digit: 21 takes "th", not "st".
    EXPECT_EQ(board.rows[20].rank->str(), "21<size=75%>th</size>");
    EXPECT_EQ(board.rows[49].name->str(), "<b>p6</b>");
    const std::size_t own = 54 - 30;  // 24 players above 30.5
    EXPECT_EQ(board.nameList[own], "テスト");
    // Comparing the two conditions checks both directions: the own row has to be lit, and a second
    // lit row fails too.
    for (std::size_t i = 0; i < board.rows.size(); ++i) {
        EXPECT_EQ(board.rows[i].back->color == kLit, i == own) << "row " << i;
    }
    EXPECT_FALSE(board.monthButton->interactable);  // for 3 s
    // 3.1 s at 30 frames a second is about 93 frames, just past the lock. StepFrames does not
    // sleep, so this is game time and passes at once.
    lab_->StepFrames(static_cast<int>(3.1f / RankingLabFixture::kFrame));
    EXPECT_TRUE(board.monthButton->interactable);
    EXPECT_TRUE(board.closeButton->interactable);
}

// A month without entries is a successful read: the mask is lifted and every row stays in place
// with its placeholder text.
TEST_F(RankingBoardOnline, AnEmptyMonthShowsDashesOnTheDarkColour) {
    ASSERT_TRUE(Open());
    RankingBoard& board = lab_->board();
    ASSERT_TRUE(Downloaded(board)) << board.messageText->str();
    EXPECT_TRUE(board.idList.empty());
    for (const auto& row : board.rows) {
        EXPECT_EQ(row.back->color, kDark);
        EXPECT_EQ(row.name->str(), "-----");
        EXPECT_EQ(row.odds->str(), "-----");
        EXPECT_EQ(row.win->str(), "-----");
        EXPECT_EQ(row.date->str(), "---");
        EXPECT_EQ(row.bet->str(), "---");
    }
}

// With the database's answers scripted: the date is January, reads fail on demand.
class RankingBoardScripted : public ::testing::Test {
protected:
    // The time node answers with a fixed date, and every other path with an empty list under
    // queryStatus_. The handler looks at queryStatus_ on each read, so a test can change the
    // outcome between two reads. The handlers have to be set before the fixture boots the app on
    // this cloud.
    void SetUp() override {
        cloud_.userId = "me";
        cloud_.onWrite = [](const std::string&, const nlohmann::json&) { return TaskResult{TaskStatus::Completed, {}}; };
        cloud_.onRead = [this](const std::string& path) {
            if (path == "_TIME_") return std::pair{TaskResult{TaskStatus::Completed, {}}, TimeNode()};
            return std::pair{TaskResult{queryStatus_, {}}, DataSnapshot(path, std::vector<DataSnapshot>{})};
        };
        lab_ = std::make_unique<RankingLabFixture>(save_.path(), cloud_);
    }
    void TearDown() override { lab_.reset(); }
    static DataSnapshot TimeNode() {
        // The middle of the month keeps the date in January 2030 whatever time-zone offset is
        // added to it.
        const auto ms = duration_cast<milliseconds>(sys_days{2030y / 1 / 15}.time_since_epoch()).count();
        return DataSnapshot("_TIME_", nlohmann::json{{"utcCreatedUnix", ms}});
    }
    // The paths of the queries in the order they were made. The 6 is the length of "query ", so
    // other kinds of call in the log are left out.
    std::vector<std::string> Queries() const {
        std::vector<std::string> queries;
        for (const auto& call : cloud_.calls) {
            if (call.starts_with("query ")) queries.push_back(call.substr(6));
        }
        return queries;
    }
    // Holds on success and on failure alike, so a test still has to check which of the two it got.
    bool Settled() {
        RankingBoard& board = lab_->board();
        return lab_->StepUntil([&] { return Downloaded(board) || board.retryButton->gameObject().activeSelf(); });
    }

    TempFolder save_;
    ScriptedCloud cloud_;
    TaskStatus queryStatus_ = TaskStatus::Completed;
    std::unique_ptr<RankingLabFixture> lab_;
};

TEST_F(RankingBoardScripted, LastMonthSeenInJanuaryIsDecemberOfTheYearBefore) {
    RankingBoard& board = lab_->board();
    board.ShowWindow();
    ASSERT_TRUE(Settled());
    // The month button is locked for three seconds after a successful read, and a press before
    // that would not count as a click.
    lab_->StepFrames(static_cast<int>(3.1f / RankingLabFixture::kFrame));
    const auto month = lab_->Press("RankingBoard/MainWindow/Panel/MonthButton");
    ASSERT_TRUE(month.clicked) << month.reason;
    EXPECT_EQ(board.monthButtonText->str(), "先月");
    ASSERT_TRUE(Settled());
    // One query per month shown, and the second has stepped back over the year: 2030_1, then
    // 2029_12.
    EXPECT_EQ(Queries(), (std::vector<std::string>{"_2030_1_/VIDEOSLOT", "_2029_12_/VIDEOSLOT"}));
}

TEST_F(RankingBoardScripted, AFailedReadLeavesTheRowsMaskedAndOffersRetry) {
    queryStatus_ = TaskStatus::Faulted;
    RankingBoard& board = lab_->board();
    board.ShowWindow();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(board.messageText->str(), "データ取得に失敗しました。\n通信環境の良いところで\nもう一度お試し下さい。");
    EXPECT_EQ(board.maskGroup->alpha, 0.0f);
    // After a failure both buttons work at once, without the three-second lock that follows a
    // successful read.
    EXPECT_TRUE(board.closeButton->interactable);
    EXPECT_TRUE(board.monthButton->interactable);

    queryStatus_ = TaskStatus::Completed;
    const auto retry = lab_->Press("RankingBoard/MainWindow/Panel/RetryButton");
    ASSERT_TRUE(retry.clicked) << retry.reason;
    // An active retry button also ends this wait. The Downloaded check below is what tells a
    // finished reload from a button that was left showing.
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Downloaded(board));
    EXPECT_EQ(board.messageText->str(), "");
}

TEST_F(RankingBoardScripted, ADateThatCannotBeHadShowsTheDateError) {
    // Replaces the handler from SetUp. Getting the date starts with a write to the time node, so a
    // failing write is enough to leave the board without a date.
    cloud_.onWrite = [](const std::string&, const nlohmann::json&) { return TaskResult{TaskStatus::Faulted, "down"}; };
    lab_->board().ShowWindow();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(lab_->board().messageText->str(), "日時取得に失敗しました。\n通信環境の良いところで\nもう一度お試し下さい。");
    // Without a date the month is unknown, so no ranking may be asked for.
    EXPECT_TRUE(Queries().empty());
}

}  // namespace
}  // namespace medal::test
