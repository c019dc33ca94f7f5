#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "core/FadeManager.h"
#include "core/records/RecordJson.h"
#include "frontend/MenuBanner.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "pusher/AutoEntry.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

MenuBanner& Menu() { return *MenuBanner::I(); }

// A fresh run standing in the pusher with the given medals. The count is set after the title has
// started, so the banner's won and lost count still has its base from before the change.
struct InPusher {
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a constructor; a failed step is
    // reported and the test carries on.
    explicit InPusher(int medals = 500) : app(folder.path()) {
        EXPECT_TRUE(app.ReachIdleTitle());
        app.save().mydata.haveMedal = medals;
        EXPECT_TRUE(app.ReachPusher());
    }
    // Comes before app, which is constructed from its path.
    SaveFolder folder;
    FrontFixture app;
};

TEST(MenuBanner, IsHiddenOnTheTitleAndShownInAGame) {
    InPusher p;
    EXPECT_TRUE(FrontFixture::Active("Banner"));
    EXPECT_EQ(Menu().haveMedalText->str(), "000000500");
    ASSERT_TRUE(p.app.OpenMenu());
    ASSERT_TRUE(p.app.Press("MenuWindow/TitleButton"));
    ASSERT_TRUE(p.app.StepUntil([&] { return p.app.activeScene() == SceneType::Title; }));
    EXPECT_FALSE(FrontFixture::Active("Banner"));
    EXPECT_FALSE(Menu().menuFlag);
}

struct RevenueCase {
    int d;
    const char* text;
};
class Revenue : public ::testing::TestWithParam<RevenueCase> {};
TEST_P(Revenue, ShowsWonOrLostWithItsOwnSign) { EXPECT_EQ(MenuBanner::RevenueText(GetParam().d), GetParam().text); }
// Zero gets a sign of its own, and a loss keeps the minus of the number itself.
INSTANTIATE_TEST_SUITE_P(Counts, Revenue, ::testing::Values(RevenueCase{12, "+12"}, RevenueCase{0, "±0"},
                                                             RevenueCase{-7, "-7"}, RevenueCase{-500, "-500"}));

TEST(MenuBanner, TheWonLostCountRestartsAtTheTitle) {
    InPusher p(800);
    // The banner texts follow the record on the next frame. The base is 500, so 800 medals read
    // +300 and the 420 below read -80.
    p.app.StepFrames(1);
    EXPECT_EQ(Menu().revenueText->str(), "+300") << "500 when the title started";
    p.app.save().mydata.haveMedal = 420;
    p.app.StepFrames(1);
    EXPECT_EQ(Menu().revenueText->str(), "-80");
    EXPECT_EQ(Menu().haveMedalText->str(), "000000420");
}

TEST(MenuBanner, TheTopUpIsOfferedBelowFiftyAndGivesExactlyThreeHundred) {
    // Fifty is the first count without the offer, 49 the last with it.
    InPusher p(50);
    p.app.StepFrames(1);
    EXPECT_FALSE(FrontFixture::Active("ResetMedalButton"));
    p.app.save().mydata.haveMedal = 49;
    p.app.StepFrames(1);
    ASSERT_TRUE(FrontFixture::Active("ResetMedalButton"));
    ASSERT_TRUE(p.app.Press("ResetMedalButton"));
    // 49 medals become 300; adding would have given 349.
    EXPECT_EQ(p.app.save().mydata.haveMedal, 300) << "300, not 300 more";
    EXPECT_FALSE(FrontFixture::Active("ResetMedalButton"));
}

TEST(MenuBanner, TheTitleOffersNoTopUpAndEscOpensNoMenuThere) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    // Few enough for the offer in a game, so what hides the button here is the title.
    app.save().mydata.haveMedal = 10;
    Input::PressKey(Key::Back);
    app.StepFrames(2);
    EXPECT_FALSE(FrontFixture::Active("ResetMedalButton"));
    EXPECT_FALSE(Menu().menuFlag);
    EXPECT_GT(Time::timeScale(), 0.0f);
}

TEST(MenuBanner, TheMenuPausesTheGameAndClosingRestoresTheOptionsSpeed) {
    InPusher p;
    // Written to the record without being applied, so the speed after closing can only come from
    // reading the options again.
    p.app.save().optionData.gameSpeed = 1.5f;
    ASSERT_TRUE(p.app.OpenMenu());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Menu().menuFlag);
    EXPECT_TRUE(FrontFixture::Interactable("MenuWindow/AutoEntryButton")) << "in the pusher";
    ASSERT_TRUE(p.app.Press("MenuWindow/CloseButton"));
    ASSERT_TRUE(p.app.StepUntil([] { return !MenuBanner::I()->menuFlag; }, 1.0f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    EXPECT_TRUE(FrontFixture::Interactable("Banner/MenuButton"));
}

TEST(MenuBanner, EscOpensAndClosesTheMenu) {
    InPusher p;
    Input::PressKey(Key::Back);
    p.app.StepFrames(1);
    EXPECT_TRUE(Menu().menuFlag);
    // The menu flag is set as soon as the menu starts to open, but its buttons can be pressed only
    // a little later.
    ASSERT_TRUE(p.app.StepUntil([] { return FrontFixture::Interactable("MenuWindow/CloseButton"); }, 1.0f));
    // Over an open window Esc leaves the menu alone.
    ASSERT_TRUE(p.app.Press("MenuWindow/MyDataButton"));
    Input::PressKey(Key::Back);
    p.app.StepFrames(5);
    EXPECT_TRUE(Menu().menuFlag);
    ASSERT_TRUE(p.app.PressWhenReady("MyDataWindow/CloseButton", 1.0f));
    // Waits until the window is really gone, since Back leaves the menu alone as long as it is up.
    ASSERT_TRUE(p.app.StepUntil([] { return !FrontFixture::Active("MyDataWindow"); }, 1.0f));
    Input::PressKey(Key::Back);
    p.app.StepFrames(1);
    EXPECT_TRUE(p.app.StepUntil([] { return !MenuBanner::I()->menuFlag; }, 1.0f));
}

TEST(MenuBanner, NeitherShootingNorAutoEntryRunsWhileTheMenuIsOpen) {
    InPusher p;
    AutoEntry::I()->autoEntryFlag = true;
    ASSERT_TRUE(p.app.OpenMenu());
    // Taken once the menu is open, as auto entry may already have spent medals before that.
    const int before = p.app.save().mydata.haveMedal;
    Input::SetPointer(true, {360.0f, 200.0f});  // held over the shooting area, under the menu
    p.app.StepSeconds(3.0f);
    Input::SetPointer(false, {360.0f, 200.0f});
    EXPECT_EQ(p.app.save().mydata.haveMedal, before);
    ASSERT_TRUE(p.app.Press("MenuWindow/CloseButton"));
    // Each entry costs medals, so a falling count shows that auto entry was only held up and not
    // switched off.
    EXPECT_TRUE(p.app.StepUntil([&] { return p.app.save().mydata.haveMedal < before; }, 10.0f)) << "auto entry goes on after";
}

TEST(MenuBanner, AutoEntryMakesWayForTheTablesAutoEntryWindow) {
    InPusher p;
    ASSERT_TRUE(p.app.OpenMenu());
    ASSERT_TRUE(p.app.Press("MenuWindow/AutoEntryButton"));
    EXPECT_TRUE(AutoEntry::I()->entryOptionFlag);
    // The menu closes by itself and game time runs again, leaving the table's own window in front.
    ASSERT_TRUE(p.app.StepUntil([] { return !MenuBanner::I()->menuFlag; }, 1.0f));
    EXPECT_GT(Time::timeScale(), 0.0f);
    ASSERT_TRUE(p.app.PressWhenReady("AutoEntryWindow/SwitchButton", 1.0f));
    EXPECT_TRUE(AutoEntry::I()->autoEntryFlag);
}

TEST(MenuBanner, BackToTitleSavesAndEmptiesTheTable) {
    InPusher p;
    p.app.save().pusherData.clunStep = 2;
    ASSERT_TRUE(p.app.OpenMenu());
    ASSERT_TRUE(p.app.Press("MenuWindow/TitleButton"));
    // Read straight after the press with no frame stepped by the test, so the files must be
    // written by the press itself and not at the end of the fade.
    PusherData stored;
    ASSERT_TRUE(ReadRecord(stored, p.folder.Read(SaveLoad::PUSHER_DATA)).ok());
    EXPECT_EQ(stored.clunStep, 2);
    FieldData field;
    ASSERT_TRUE(ReadRecord(field, p.folder.Read(SaveLoad::FIELD_DATA)).ok());
    EXPECT_FALSE(field.m_pos.empty()) << "the table is saved before it is emptied";
    ASSERT_TRUE(p.app.StepUntil([&] { return p.app.activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; }));
    EXPECT_FLOAT_EQ(Time::timeScale(), p.app.save().optionData.gameSpeed);
}

// A side game that has taken its stake and owes a win of 250 so far.
struct RunningSideGame {
    bool running = true;
    void Install(SaveLoad& save) {
        // The first function tells whether a game is running, the second settles it. Both capture
        // this object and the second also the save, so the hook must not outlive either.
        Menu().sideGame = {[this] { return running; }, [this, &save] {
                               save.wallet.Credit(WalletReason::SideGameWin, 250);
                               // Settling ends the game, which is what keeps a second quit from
                               // paying again.
                               running = false;
                           }};
    }
};

TEST(MenuBanner, BackToTitleIsOffWhileASideGameRuns) {
    InPusher p;
    RunningSideGame game;
    game.Install(p.app.save());
    ASSERT_TRUE(p.app.OpenMenu());
    EXPECT_FALSE(FrontFixture::Interactable("MenuWindow/TitleButton"));
    // Calls the handler directly, past the disabled button, to show that the handler refuses by
    // itself too.
    Menu().TitleButtonPush();
    p.app.StepFrames(5);
    EXPECT_FALSE(FadeManager::I()->fadeFlag);
    // The hook points into game, which is destroyed before the app in p, so it is emptied first.
    Menu().sideGame = {};
}

TEST(MenuBanner, QuittingDuringASideGamePaysTheWinSoFarAndSaves) {
    InPusher p(400);
    RunningSideGame game;
    game.Install(p.app.save());
    p.app.engine().SendApplicationQuit();
    EXPECT_FALSE(game.running);
    MyData stored;
    ASSERT_TRUE(ReadRecord(stored, p.folder.Read(SaveLoad::MY_DATA)).ok());
    // The 400 medals at the start plus the 250 won so far.
    EXPECT_EQ(stored.haveMedal, 650);
    // Quitting again with nothing running pays nothing more.
    p.app.engine().SendApplicationQuit();
    EXPECT_EQ(p.app.save().mydata.haveMedal, 650);
    Menu().sideGame = {};
}

}  // namespace
}  // namespace medal
