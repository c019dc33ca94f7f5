/*
 * Runs the title scene frame by frame and checks its daily window, game buttons, medal reset and
 * policy link. Every test builds its own save folder and app; those not about the window itself
 * first step to an idle title, because the daily window opens by itself and holds the title
 * buttons off until it is closed. Tests set the app's day or save data directly, trigger a button,
 * then wait on active or interactable flags before they check the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontFixture.h"
#include "core/FadeManager.h"
#include "core/records/RecordJson.h"
#include "frontend/MenuBanner.h"
#include "frontend/TitleMain.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/WebOpener.h"
#include "platform/ui/Image.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;
using Week = DaylyEvent::Week;

// Looks the component up afresh on each call, so no reference is kept across a scene change. The
// title object must exist, since the result is dereferenced without a check.
TitleMain& Title() { return *UiTestDriver::Find("TitleMain")->GetComponent<TitleMain>(); }
bool DaylyOpen() { return FrontFixture::Active("DaylyEventWindow"); }

TEST(TitleMain, TheDailyWindowOpensByItselfOncePerRunAndTheButtonsWaitForIt) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.StepUntil(DaylyOpen, 2.0f));
    EXPECT_FALSE(FrontFixture::Interactable("PusherButton")) << "the title waits for the window";
    EXPECT_FALSE(FrontFixture::Interactable("DaylyButton"));
    ASSERT_TRUE(app.ReachIdleTitle());
    EXPECT_FALSE(DaylyOpen());
    EXPECT_TRUE(FrontFixture::Interactable("PusherButton"));

    // A second title visit in the same run opens nothing by itself.
    ASSERT_TRUE(app.ReachPusher());
    ASSERT_TRUE(app.OpenMenu());
    ASSERT_TRUE(app.Press("MenuWindow/TitleButton"));
    // The active scene alone is not enough, because the fade can still be running over the title;
    // the wait ends once the scene has changed and the flag is down.
    ASSERT_TRUE(app.StepUntil([&] { return app.activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; }));
    ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("PusherButton"); }, 1.0f));
    // Read only after the buttons have come alive: any earlier, a closed window could merely mean
    // that it had not opened yet.
    EXPECT_FALSE(DaylyOpen());
}

TEST(TitleMain, TheCursorMarksTodaysRow) {
    // The rows lie 100 units apart, going down from Sunday at 375: Wednesday is three rows on, 375
    // - 300 = 75, and Saturday six, 375 - 600 = -225.
    for (const auto& [day, y] : std::vector<std::pair<Week, float>>{{Week::Sunday, 375.0f}, {Week::Wednesday, 75.0f},
                                                                    {Week::Saturday, -225.0f}}) {
        SaveFolder folder;
        FrontFixture app(folder.path(), SceneType::Title, day);
        ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("DaylyEventWindow/CloseButton"); }));
        EXPECT_TRUE(Title().cursorImage->enabled());
        EXPECT_FLOAT_EQ(Title().cursorImage->gameObject().transform().localPosition.y, y) << static_cast<int>(day);
        EXPECT_FALSE(FrontFixture::Active("DaylyEventWindow/ErrorDaylyEvent"));
    }
}

TEST(TitleMain, AnUnknownDayShowsTheErrorPanelAndRetryFindsTheDay) {
    SaveFolder folder;
    FrontFixture app(folder.path(), SceneType::Title, Week::None);
    ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Active("DaylyEventWindow/ErrorDaylyEvent"); }));
    EXPECT_FALSE(Title().cursorImage->enabled());

    // The clock still does not know: the panel comes back.
    ASSERT_TRUE(app.PressWhenReady("DaylyEventWindow/ErrorDaylyEvent/RetryButton"));
    ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Active("DaylyEventWindow/ErrorDaylyEvent"); }, 1.0f));
    EXPECT_TRUE(FrontFixture::Interactable("DaylyEventWindow/CloseButton"));

    // Only the fixture's day changes here, so the next retry has to ask again to find Friday, five
    // rows below Sunday: 375 - 500 = -125.
    app.day = Week::Friday;
    ASSERT_TRUE(app.Press("DaylyEventWindow/ErrorDaylyEvent/RetryButton"));
    ASSERT_TRUE(app.StepUntil([] { return Title().cursorImage->enabled(); }, 1.0f));
    EXPECT_FALSE(FrontFixture::Active("DaylyEventWindow/ErrorDaylyEvent"));
    EXPECT_FLOAT_EQ(Title().cursorImage->gameObject().transform().localPosition.y, -125.0f);
    EXPECT_TRUE(FrontFixture::Interactable("DaylyEventWindow/CloseButton"));
}

TEST(TitleMain, WhileTheDayIsUnknownTheWindowOpensByItselfOnEveryVisit) {
    SaveFolder folder;
    FrontFixture app(folder.path(), SceneType::Title, Week::None);
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    ASSERT_TRUE(app.OpenMenu());
    ASSERT_TRUE(app.Press("MenuWindow/TitleButton"));
    ASSERT_TRUE(app.StepUntil([&] { return app.activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; }));
    // The first visit already showed the window and ReachIdleTitle got past it, yet it opens
    // again. With a known day, one showing uses up the automatic opening for the whole run.
    EXPECT_TRUE(app.StepUntil(DaylyOpen, 1.0f));
    EXPECT_FALSE(FrontFixture::Interactable("PusherButton"));
}

TEST(TitleMain, TheDailyButtonReopensTheWindowWithTheTitleButtonsOff) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    // Set only after the automatic opening is over, so the expected row, one below Sunday at 375 -
    // 100 = 275, stands for the lookup made at this press.
    app.day = Week::Monday;
    ASSERT_TRUE(app.Press("DaylyButton"));
    EXPECT_FALSE(FrontFixture::Interactable("ResetButton"));
    ASSERT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("DaylyEventWindow/CloseButton"); }, 1.0f));
    EXPECT_FLOAT_EQ(Title().cursorImage->gameObject().transform().localPosition.y, 275.0f) << "looked up again";
    ASSERT_TRUE(app.Press("DaylyEventWindow/CloseButton"));
    EXPECT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("ResetButton"); }, 1.0f));
    EXPECT_FALSE(DaylyOpen());
}

TEST(TitleMain, TwoQuickGameButtonPressesStartOneFade) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    const double pressed = Time::realtimeSinceStartup();
    // Calling the handlers directly delivers the presses whatever state the buttons are in, so the
    // handlers themselves must ignore a further start while the fade runs.
    Title().PusherButtonPush();
    ASSERT_TRUE(FadeManager::I()->fadeFlag);
    app.StepFrames(5);
    // The strike scene is not built yet, and the pusher is not started twice.
    Title().PusherButtonPush();
    Title().StrikeButtonPush();
    ASSERT_TRUE(app.StepUntil([&] { return !FadeManager::I()->fadeFlag; }, 10.0f));
    EXPECT_EQ(app.activeScene(), SceneType::Pusher);
    // Covered 1 s, kept covered 3 s, uncovered 1 s: one fade, not two one after the other.
    EXPECT_NEAR(Time::realtimeSinceStartup() - pressed, 5.0, 0.5);
}

TEST(TitleMain, AGameWithoutASceneIsShownButCannotBeStarted) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    for (const char* path : {"StrikeButton", "OvercomeButton", "VideoSlotButton"}) {
        const SceneType scene = std::string(path) == "StrikeButton"     ? SceneType::Strike
                                : std::string(path) == "OvercomeButton" ? SceneType::Overcome
                                                                        : SceneType::VideoSlot;
        EXPECT_TRUE(FrontFixture::Active(path));
        // The expected state comes from the engine's own scene table: a null Info means there is
        // no such scene, so the button must be off. The check therefore still holds once one of
        // these scenes is added.
        EXPECT_EQ(FrontFixture::Interactable(path), app.engine().scenes().Info(static_cast<int>(scene)) != nullptr) << path;
    }
    EXPECT_TRUE(FrontFixture::Interactable("PusherButton"));
}

TEST(TitleMain, TheMedalResetLeavesExactly500AndSavesIt) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    // A count far above 500 shows that the reset also takes medals away, and the 7 below it is
    // there to show that another field survives.
    app.save().mydata.haveMedal = 100000;
    app.save().mydata.goldJP_Count = 7;
    ASSERT_TRUE(app.Press("ResetButton"));
    ASSERT_TRUE(app.PressWhenReady("ResetMedalWindow/InitButton", 1.0f));
    EXPECT_EQ(app.save().mydata.haveMedal, 500);
    // The banner's start value has to move together with the count, so that revenue is 500 - 500 =
    // 0. Had it kept an older value, the reset itself would show up as a gain or a loss.
    EXPECT_EQ(MenuBanner::I()->startMedalValue, 500);
    EXPECT_EQ(MenuBanner::RevenueText(app.save().mydata.haveMedal - MenuBanner::I()->startMedalValue), "±0");
    MyData stored;
    // Read back from the stored file without any save call by the test, so the button press itself
    // must have written it.
    ASSERT_TRUE(ReadRecord(stored, folder.Read(SaveLoad::MY_DATA)).ok()) << "saved at once";
    EXPECT_EQ(stored.haveMedal, 500);
    EXPECT_EQ(stored.goldJP_Count, 7) << "only the medal count is reset";
    EXPECT_TRUE(app.StepUntil([] { return FrontFixture::Interactable("PusherButton"); }, 1.0f));
}

TEST(TitleMain, CancellingTheResetKeepsTheMedals) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    app.save().mydata.haveMedal = 42;
    ASSERT_TRUE(app.Press("ResetButton"));
    ASSERT_TRUE(app.PressWhenReady("ResetMedalWindow/CancelButton", 1.0f));
    ASSERT_TRUE(app.StepUntil([] { return !FrontFixture::Active("ResetMedalWindow"); }, 1.0f));
    EXPECT_EQ(app.save().mydata.haveMedal, 42);
    // A missing file shows that neither the way to the title nor the cancelled reset wrote the
    // player's data.
    EXPECT_FALSE(folder.Has(SaveLoad::MY_DATA));
}

// One value for the policy setting, and whether a press should hand it to the launcher.
struct PolicyCase {
    const char* setting;  // nullptr: no setting at all
    bool opened;
};

class PolicyButton : public ::testing::TestWithParam<PolicyCase> {};

TEST_P(PolicyButton, OpensOnlyAPlainWebAddressFromTheSettingAsOneArgument) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    std::vector<std::vector<std::string>> launched;
    // A recorder takes the launcher's place, so no browser starts and the argument list can be
    // compared item by item. Returning true reports the launch as done.
    WebOpener::SetLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    if (GetParam().setting) {
        ASSERT_TRUE(app.save().settings().SetString(TitleMain::POLICY_ADDRESS, GetParam().setting).ok());
    }
    EXPECT_TRUE(app.Press("PolicyButton"));
    // Put back before the checks, since the recorder refers to a vector local to this test and
    // must not be called after the function returns.
    WebOpener::SetLauncher({});
    if (GetParam().opened) {
        ASSERT_EQ(launched.size(), 1u);
        // The address has to arrive unchanged as one single argument after the program name.
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", GetParam().setting}));
    } else {
        EXPECT_TRUE(launched.empty());
    }
}

// Among the refused values are a scheme other than http or https, text that a program would read
// as an option, an address with a space in it, and one with a line break followed by option-like
// text.
INSTANTIATE_TEST_SUITE_P(Addresses, PolicyButton, ::testing::Values(
    PolicyCase{"https://example.org/privacy", true},
    PolicyCase{"http://example.org/p?a=1&b=$(reboot)", true},  // no shell: the characters are the address's own
    PolicyCase{nullptr, false},
    PolicyCase{"", false},
    PolicyCase{"file:///etc/passwd", false},
    PolicyCase{"--help", false},
    PolicyCase{"https://example.org/a b", false},
    PolicyCase{"https://example.org/\n--x", false}));

}  // namespace
}  // namespace medal
