/*
 * Plays through the start scene with simulated frames and button presses, from the name window and
 * the corrupt-file window to the title. The helpers look the window up afresh on each call and
 * condense its scale and control states into values that can be compared. Saved results are
 * checked by reading the file in the temporary folder or by starting a second CoreFixture on that
 * folder. The last suite covers the render scale chosen for tall screens.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/FadeManager.h"
#include "core/SubscribeUserName.h"
#include "core/records/RecordJson.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace medal {
namespace {

using testing::CoreFixture;
using testing::TempFolder;

// The lookup result is dereferenced unchecked, so call this only while the start scene is loaded;
// once the title is reached, Find returns null for this object.
SubscribeUserName& NameWindow() {
    return *UiTestDriver::Find("SubscribeUserName")->GetComponent<SubscribeUserName>();
}

float WindowScale() { return UiTestDriver::Find("SubscribeUserName/MainWindow")->transform().localScale.x; }

// What the player can do with the name window right now.
struct Controls {
    bool input, ok, cancel;
    // EXPECT_EQ needs this comparison, and the stream operator below makes a mismatch print the
    // three states by name.
    bool operator==(const Controls&) const = default;
};

Controls ControlsNow() {
    const SubscribeUserName& w = NameWindow();
    return {w.inputField->interactable, w.okButton->interactable, w.cancelButton->interactable};
}

std::ostream& operator<<(std::ostream& out, const Controls& c) {
    return out << "{input " << c.input << ", ok " << c.ok << ", cancel " << c.cancel << "}";
}

// Parses the file on disk instead of asking the running app, so it shows what was really saved. A
// failed read is reported as a test failure but still returns whatever name the record then holds.
std::string StoredMyData(const TempFolder& folder) {
    MyData data;
    EXPECT_TRUE(ReadRecord(data, folder.Read(SaveLoad::MY_DATA)).ok());
    return data.userName;
}

TEST(StartScene, ANewPlayerNamesThemselfThroughTheWindowStates) {
    TempFolder folder;
    CoreFixture app(folder.path());
    // 1.9 s stops just before the 2 s mark, and the next wait allows up to 1 s for the window to
    // open.
    app.StepSeconds(1.9f);
    EXPECT_FALSE(NameWindow().isSubscribe) << "the start screen shows for 2 s first";
    EXPECT_EQ(WindowScale(), 0.0f);

    ASSERT_TRUE(app.StepUntil([] { return NameWindow().isSubscribe; }, 1.0f));
    // Opening: the window grows while every control stays off.
    EXPECT_EQ(ControlsNow(), (Controls{false, false, false}));
    EXPECT_FALSE(app.Press("MainWindow/CancelButton").clicked);

    ASSERT_TRUE(app.StepUntil([] { return WindowScale() == 1.0f; }, 1.0f));
    // Reaching full scale does not itself enable the controls; one more frame is run before they
    // are expected to be on.
    app.StepFrames(1);
    EXPECT_EQ(ControlsNow(), (Controls{true, false, true})) << "OK waits for a name";

    InputField& input = *NameWindow().inputField;
    input.Type("Aki");
    // No frame is stepped after typing, so the OK button must react to the text change itself.
    EXPECT_EQ(ControlsNow(), (Controls{true, true, true}));
    input.SetText("");
    EXPECT_EQ(ControlsNow(), (Controls{true, false, true}));
    input.Type(" ");
    EXPECT_EQ(ControlsNow(), (Controls{true, true, true})) << "a single space is a name";

    ASSERT_TRUE(app.Press("MainWindow/OkButton").clicked);
    EXPECT_EQ(app.save().mydata.userName, " ");
    // Closing: controls off until the window has shrunk away.
    EXPECT_EQ(ControlsNow(), (Controls{false, false, false}));
    EXPECT_FALSE(FadeManager::I()->fadeFlag);
    ASSERT_TRUE(app.StepUntil([] { return !NameWindow().isSubscribe; }, 1.0f));
    EXPECT_EQ(WindowScale(), 0.0f);

    EXPECT_TRUE(app.ReachTitle());
    EXPECT_EQ(Time::timeScale(), app.save().optionData.gameSpeed);
    // The file is read only after the focus loss, which is expected to have written the new name
    // to disk.
    app.LoseFocus();
    EXPECT_EQ(StoredMyData(folder), " ");

    // The next start has a name and goes straight on to the title.
    CoreFixture again(folder.path());
    ASSERT_TRUE(again.ReachTitle());
    EXPECT_EQ(again.save().mydata.userName, " ");
}

TEST(StartScene, CancellingStillReachesTheTitleAndAsksAgainNextTime) {
    TempFolder folder;
    {
        // The inner scope destroys the first app before a second one starts on the same folder.
        CoreFixture app(folder.path());
        // Cancel becomes usable only after the opening animation, so this wait spans the 2 s start
        // screen and the growing window.
        ASSERT_TRUE(app.StepUntil([] { return ControlsNow().cancel; }, 5.0f));
        NameWindow().inputField->Type("Mio");
        ASSERT_TRUE(app.Press("MainWindow/CancelButton").clicked);
        EXPECT_TRUE(app.save().mydata.userName.empty());
        EXPECT_TRUE(app.ReachTitle());
        app.LoseFocus();
    }
    CoreFixture app(folder.path());
    EXPECT_TRUE(app.StepUntil([] { return NameWindow().isSubscribe; }, 5.0f));
}

TEST(StartScene, TheTitleWaitsForTheCorruptFileWindow) {
    TempFolder folder;
    MyData named;
    named.userName = "Aki";
    // A record without a true loadFlag is rejected on reading, so the flag is needed for this name
    // to count.
    named.loadFlag = true;
    folder.Write(SaveLoad::MY_DATA, WriteRecord(named));
    // The string in place of a number is what damages this file; its loadFlag is good.
    folder.Write(SaveLoad::OPTION_DATA, R"({"gameSpeed":"fast","loadFlag":true})");
    CoreFixture app(folder.path());
    app.StepSeconds(5.0f);
    EXPECT_EQ(app.activeScene(), SceneType::Start) << "no time-out while the window waits";
    ASSERT_TRUE(app.Press("ErrorWindow/Panel/StartButton").clicked);
    EXPECT_TRUE(app.ReachTitle());
    // After the damaged file the options must equal the defaults, with loadFlag set as in a loaded
    // record.
    OptionData defaults;
    defaults.loadFlag = true;
    EXPECT_EQ(app.save().optionData, defaults);
}

TEST(StartScene, TheResidentManagersOutliveTheStartScene) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad* save = SaveLoad::I();
    FadeManager* fade = FadeManager::I();
    ASSERT_TRUE(app.StepUntil([] { return ControlsNow().cancel; }, 5.0f));
    ASSERT_TRUE(app.Press("MainWindow/CancelButton").clicked);
    ASSERT_TRUE(app.ReachTitle());
    // Comparing addresses shows that the same instances survived, not that equal ones were created
    // again.
    EXPECT_EQ(SaveLoad::I(), save);
    EXPECT_EQ(FadeManager::I(), fade);
    EXPECT_EQ(UiTestDriver::Find("SubscribeUserName"), nullptr) << "the start scene is gone";
}

struct ResolutionCase {
    int width, height;
    float renderScale;
};

class StartResolution : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(StartResolution, TallScreensRenderAtMost1024PixelsHigh) {
    TempFolder folder;
    CoreFixture app(folder.path());
    // The size is set before the first frame, so the start code already sees it. A height of 2048
    // gives 1024 / 2048 = 0.5, while 960 and the exact limit of 1024 keep the full scale of 1.
    Screen::SetSize(GetParam().width, GetParam().height);
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(Screen::renderScale(), GetParam().renderScale);
}

INSTANTIATE_TEST_SUITE_P(Screens, StartResolution,
                         ::testing::Values(ResolutionCase{1080, 2048, 0.5f},
                                           ResolutionCase{540, 960, 1.0f},
                                           ResolutionCase{576, 1024, 1.0f}));

}  // namespace
}  // namespace medal
