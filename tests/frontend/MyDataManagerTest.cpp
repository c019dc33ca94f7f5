/*
 * Tests the window that lists the player's records. The play time text is checked on its own with
 * a table of seconds. The window tests get as far as the open pause menu, change the live record
 * and only then open the window, because the values are filled in on opening and stay as they are
 * until it closes.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "frontend/MyDataManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

struct PlayTimeCase {
    int seconds;
    const char* text;
};
class PlayTime : public ::testing::TestWithParam<PlayTimeCase> {};
TEST_P(PlayTime, IsWrittenAsHoursMinutesSeconds) {
    EXPECT_EQ(MyDataManager::PlayTimeText(GetParam().seconds), GetParam().text);
}
// For example 3725 is 1 x 3600 + 2 x 60 + 5, and 3599999 is the last second that fits three digits
// of hours.
INSTANTIATE_TEST_SUITE_P(Seconds, PlayTime, ::testing::Values(
    PlayTimeCase{0, "000時間 00分 00秒"},
    PlayTimeCase{3725, "001時間 02分 05秒"},
    PlayTimeCase{59, "000時間 00分 59秒"},
    PlayTimeCase{3599999, "999時間 59分 59秒"},
    PlayTimeCase{3600000, "1000時間 00分 00秒"}));  // more hours simply grow more digits

// Finds the value label in the row with the given node name; the row must exist, as the result is
// dereferenced.
Text& Value(const char* node) {
    return *UiTestDriver::Find(std::string("MyDataWindow/Scroll View/Content/") + node + "/ValueText")->GetComponent<Text>();
}

// Stops at the pause menu so that a test can set up the record before it calls Open.
struct MyDataOpen {
    MyDataOpen() : app(folder.path()) {
        EXPECT_TRUE(app.ReachIdleTitle());
        EXPECT_TRUE(app.ReachPusher());
        EXPECT_TRUE(app.OpenMenu());
    }
    void Open() {
        EXPECT_TRUE(app.Press("MenuWindow/MyDataButton"));
        EXPECT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("MyDataWindow/CloseButton"); }, 1.0f));
    }
    SaveFolder folder;
    FrontFixture app;
};

TEST(MyDataWindow, ShowsTheRecordsAsTheyAreWhenItOpens) {
    MyDataOpen w;
    MyData& d = w.app.save().mydata;
    d.playTime = 3725;
    d.haveMedal = 1234;
    d.goldJP_Count = 3;
    d.premiumJP_Max = 15000;
    d.rushChanceMax = 21;
    d.videoSlotSingleMax = 640;
    w.Open();
    EXPECT_EQ(Value("Node (0)").str(), "001時間 02分 05秒");
    EXPECT_EQ(Value("Node (1)").str(), "1234枚");
    EXPECT_EQ(Value("Node (Name)").str(), "未設定");
    EXPECT_EQ(Value("Node (2)").str(), "3回");
    EXPECT_EQ(Value("Node (9)").str(), "15000枚");
    EXPECT_EQ(Value("Node (13)").str(), "21連チャン");
    EXPECT_EQ(Value("Node (16)").str(), "640枚");
    // Changed behind the open window, which must keep showing the 1234 it was opened with.
    d.haveMedal = 99;
    w.app.StepFrames(5);
    EXPECT_EQ(Value("Node (1)").str(), "1234枚") << "not refreshed while open";
}

TEST(MyDataWindow, ANameIsShownAsTypedNeverAsMarkup) {
    MyDataOpen w;
    // The tags would turn the name red if the label read them as rich text.
    w.app.save().mydata.userName = "<color=red>Aki</color>";
    w.Open();
    Text& name = Value("Node (Name)");
    EXPECT_EQ(name.str(), "<color=red>Aki</color>");
    EXPECT_FALSE(name.richText);
}

}  // namespace
}  // namespace medal
