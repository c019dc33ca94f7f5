/*
 * Tests the options window: how slider positions become stored values, when they take effect and
 * when they are written, and the windows that ask before a table reset or a purchase. OptionsOpen
 * walks a fresh run into the pusher's menu and opens the options; tests that need a stored file
 * write it first and walk there themselves. Moving an item changes the live record at once, while
 * the file normally waits until the window closes. Unlocks, jackpot resets and confirmed table
 * changes are the exceptions: they are saved as soon as they are accepted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "FrontFixture.h"
#include "core/FadeManager.h"
#include "core/records/RecordJson.h"
#include "frontend/OptionManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

OptionManager& Options() { return *OptionManager::I(); }

// The options open in the pusher's menu, as a player reaches them.
class OptionsOpen {
public:
    // The medals are set on the title, before the walk to the options, since unlocks and jackpot
    // resets depend on how many the player has.
    explicit OptionsOpen(int medals = 500) : app(folder.path()) {
        EXPECT_TRUE(app.ReachIdleTitle());
        app.save().mydata.haveMedal = medals;
        EXPECT_TRUE(app.ReachPusher());
        EXPECT_TRUE(app.OpenMenu());
        EXPECT_TRUE(app.OpenOptions());
    }
    void Choose(int item) { EXPECT_TRUE(app.Press("OptionWindow/ItemButton (" + std::to_string(item) + ")")); }
    // Moves an item's slider to a control position, which is often not the stored value. The item
    // is chosen first, and one frame is stepped to let the window take the change over.
    void Move(int item, float control) {
        Choose(item);
        Options().sliders[static_cast<std::size_t>(item)]->SetValue(control);
        app.StepFrames(1);
    }
    // Waits until the window is inactive, by which time the options have been written.
    bool CloseOptions() {
        return app.Press("OptionWindow/CloseButton") && app.StepUntil([] { return !FrontFixture::Active("OptionWindow"); }, 1.0f);
    }
    // Reads the file and not the live record, so it needs a save to have happened.
    nlohmann::json StoredOptions() const { return nlohmann::json::parse(folder.Read(SaveLoad::OPTION_DATA)); }

    SaveFolder folder;
    FrontFixture app;
};

// One slider position with the record key it changes, the value expected there and the label
// beside the slider.
struct ItemCase {
    int item;
    float control;
    const char* key;
    double stored;
    const char* label;  // "" for items without one
};

class OptionItem : public ::testing::TestWithParam<ItemCase> {};

TEST_P(OptionItem, IsAppliedAtOnceAndWrittenWhenTheWindowCloses) {
    const ItemCase& c = GetParam();
    OptionsOpen o;
    o.Move(c.item, c.control);
    // Turns the live record into JSON, so the same key can be looked up here and in the file
    // later.
    const nlohmann::json now = nlohmann::json::parse(WriteRecord(o.app.save().optionData));
    EXPECT_NEAR(now[c.key].get<double>(), c.stored, 1e-6) << "in effect before the window closes";
    // Items without a label have a null entry here.
    if (Text* label = Options().valueTexts[static_cast<std::size_t>(c.item)]) {
        EXPECT_EQ(label->str(), c.label);
    }
    EXPECT_FALSE(o.folder.Has(SaveLoad::OPTION_DATA)) << "written only by OptionSave";
    ASSERT_TRUE(o.CloseOptions());
    EXPECT_NEAR(o.StoredOptions()[c.key].get<double>(), c.stored, 1e-6);
}

// The jackpot sliders count in hundreds (37 gives 3700), the game speed in tenths (15 gives 1.5)
// and the frame rate in steps of 15 (4 gives 60). At position 0 the game speed is held at 0.1 and
// the frame rate at 15.
INSTANTIATE_TEST_SUITE_P(Items, OptionItem, ::testing::Values(
    ItemCase{0, 0.25f, "bgmVolume", 0.25, ""},
    ItemCase{1, 0.5f, "seVolume", 0.5, ""},
    ItemCase{3, 37.0f, "goldJP_InitValue", 3700, "3700枚"},
    ItemCase{4, 25.0f, "silverJP_InitValue", 2500, "2500枚"},
    ItemCase{5, 99.0f, "superJP_InitValue", 9900, "9900枚"},
    ItemCase{6, 12.0f, "premiumJP_InitValue", 1200, "1200枚"},
    ItemCase{8, 0.0f, "jpPayoutSpeed", 0.2, ""},
    ItemCase{9, 0.9f, "fieldFrameColor", 0.9, ""},
    ItemCase{10, 0.05f, "medalFrameColor", 0.05, ""},
    ItemCase{11, 0.75f, "ballColor", 0.75, ""},
    ItemCase{12, 15.0f, "gameSpeed", 1.5, "1.5倍"},
    ItemCase{12, 0.0f, "gameSpeed", 0.1, "0.1倍"},  // the slider's floor: never a frozen game
    ItemCase{13, 4.0f, "frameRate", 60, "60FPS"},
    ItemCase{13, 0.0f, "frameRate", 15, "15FPS"}));

TEST(Options, TheFrameRateItemDrivesTheFrameLoopAtOnce) {
    OptionsOpen o;
    // Moved up and then down, so that neither expected rate can be just the one the app started
    // with.
    o.Move(13, 4.0f);
    EXPECT_EQ(o.app.engine().targetFrameRate, 60);
    o.Move(13, 1.0f);
    EXPECT_EQ(o.app.engine().targetFrameRate, 15);
}

TEST(Options, ChoosingAnItemWithoutMovingItKeepsItsStoredValue) {
    SaveFolder folder;
    // Neither value can be set with a slider: 1550 lies between the steps 1500 and 1600, and 0.05
    // is below the 0.2 of the lowest position. Writing the slider back on choosing the item would
    // therefore change them.
    folder.Write(SaveLoad::OPTION_DATA, R"({"goldJP_InitValue":1550,"jpPayoutSpeed":0.05,"loadFlag":true})");
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    ASSERT_TRUE(app.OpenMenu());
    ASSERT_TRUE(app.OpenOptions());
    for (int item : {3, 8}) {
        ASSERT_TRUE(app.Press("OptionWindow/ItemButton (" + std::to_string(item) + ")"));
        // A few frames in which an unwanted write from the slider would show.
        app.StepFrames(3);
    }
    EXPECT_EQ(app.save().optionData.goldJP_InitValue, 1550);
    EXPECT_EQ(app.save().optionData.jpPayoutSpeed, 0.05f);
}

TEST(Options, TheMedalDesignFollowsTheToggleThatIsOn) {
    OptionsOpen o;
    o.Choose(2);
    // Toggles are numbered from 0, and the number of the one that is on is what gets stored.
    ASSERT_TRUE(o.app.Press("OptionWindow/Item (2)/Toggle (1)"));
    o.app.StepFrames(1);
    EXPECT_EQ(o.app.save().optionData.medalDesign, 1);
    ASSERT_TRUE(o.CloseOptions());
    EXPECT_EQ(o.StoredOptions()["medalDesign"], 1);
}

TEST(Options, StoredValuesBelowTheFloorsAreLiftedWhenLoaded) {
    SaveFolder folder;
    // Zeros would stop game time and leave no frame rate to run at. The floors are applied both to
    // the record and to the running engine.
    folder.Write(SaveLoad::OPTION_DATA, R"({"gameSpeed":0,"frameRate":0,"pusherGameRate":0,"loadFlag":true})");
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    const OptionData& options = app.save().optionData;
    EXPECT_FLOAT_EQ(options.gameSpeed, OptionManager::MIN_GAME_SPEED);
    EXPECT_EQ(options.frameRate, OptionManager::MIN_FRAME_RATE);
    EXPECT_EQ(options.pusherGameRate, OptionManager::MIN_GAME_RATE);
    EXPECT_FLOAT_EQ(Time::timeScale(), OptionManager::MIN_GAME_SPEED);
    EXPECT_EQ(app.engine().targetFrameRate, OptionManager::MIN_FRAME_RATE);
}

TEST(Options, AnEdgeAngleSetBackBeforeClosingAsksNothing) {
    OptionsOpen o;
    // The angle goes in steps of five: position 6 is 30 degrees and position 2 is 10.
    o.Move(7, 6.0f);
    EXPECT_EQ(o.app.save().optionData.edgeAngle, 30);
    EXPECT_EQ(Options().slotProbabilityText->str(), "スロット当選確率1.2倍");
    // Position 4 is where the angle started. What counts is the difference from the start, not
    // whether the slider was touched.
    o.Move(7, 4.0f);
    ASSERT_TRUE(o.CloseOptions());
    EXPECT_FALSE(FrontFixture::Active("ChangeEdgeWindow"));
}

// Positions for the edge angle and the game rate, with the message expected. Edge 4 and rate 1 are
// the starting positions, so they mean no change.
struct ChangeCase {
    float edge;
    float rate;
    const char* message;
};

class EdgeChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(EdgeChange, ClosingAsksWithTheMessageOfWhatChanged) {
    OptionsOpen o;
    o.Move(7, GetParam().edge);
    o.Move(14, GetParam().rate);
    ASSERT_TRUE(o.app.Press("OptionWindow/CloseButton"));
    ASSERT_TRUE(o.app.StepUntil([] { return FrontFixture::Interactable("ChangeEdgeWindow/CancelButton"); }, 1.0f));
    EXPECT_EQ(Options().changeEdgeText->str(), GetParam().message);
    EXPECT_TRUE(Options().optionFlag) << "the options stay open behind it";
    ASSERT_TRUE(o.app.Press("ChangeEdgeWindow/CancelButton"));
    ASSERT_TRUE(o.app.StepUntil([] { return FrontFixture::Interactable("OptionWindow/CloseButton"); }, 1.0f));
    // Cancelling goes back to the options without writing anything.
    EXPECT_FALSE(o.folder.Has(SaveLoad::OPTION_DATA));
}

// When both have changed, the message about the rate is the one shown.
INSTANTIATE_TEST_SUITE_P(Changes, EdgeChange, ::testing::Values(
    ChangeCase{6.0f, 1.0f, OptionManager::EDGE_CHANGED_MESSAGE},
    ChangeCase{4.0f, 3.0f, OptionManager::RATE_CHANGED_MESSAGE},
    ChangeCase{6.0f, 3.0f, OptionManager::RATE_CHANGED_MESSAGE}));

TEST(Options, ConfirmingANewEdgeInThePusherResetsTheTableAndLeavesForTheTitle) {
    OptionsOpen o;
    PusherData& pusher = o.app.save().pusherData;
    // These values stand for a game in progress. The stock, payouts, step and jackpot flag must be
    // cleared, while the jackpot value and the bingo square must survive.
    pusher.clunStep = 2;
    pusher.slotStockList = {1, 2, 3};
    pusher.medalPayout = 40;
    pusher.jpFlag = true;
    pusher.goldJP = 4321;
    pusher.squaresFlag[5] = true;
    o.Move(7, 2.0f);
    ASSERT_TRUE(o.app.Press("OptionWindow/CloseButton"));
    ASSERT_TRUE(o.app.PressWhenReady("ChangeEdgeWindow/OkButton", 1.0f));
    EXPECT_FALSE(Options().optionFlag);
    // The options are already closed here, but the way back to the title still has its fade to
    // run.
    ASSERT_TRUE(o.app.StepUntil([&] { return o.app.activeScene() == SceneType::Title && !FadeManager::I()->fadeFlag; }));

    PusherData stored;
    ASSERT_TRUE(ReadRecord(stored, o.folder.Read(SaveLoad::PUSHER_DATA)).ok());
    EXPECT_EQ(stored.clunStep, 0);
    EXPECT_TRUE(stored.slotStockList.empty());
    EXPECT_EQ(stored.medalPayout, 0);
    EXPECT_EQ(stored.ballPayout, 0);
    EXPECT_FALSE(stored.jpFlag);
    EXPECT_EQ(stored.goldJP, 4321) << "jackpot values stay";
    EXPECT_TRUE(stored.squaresFlag[5]) << "bingo squares stay";
    FieldData field;
    ASSERT_TRUE(ReadRecord(field, o.folder.Read(SaveLoad::FIELD_DATA)).ok());
    EXPECT_TRUE(field.m_pos.empty()) << "the next visit lays a fresh table";
    EXPECT_EQ(o.StoredOptions()["edgeAngle"], 10);
}

TEST(Options, ConfirmingANewRateInAnotherSceneStaysThereAndSavesTheFreshTable) {
    OptionsOpen o;
    o.app.save().pusherData.clunStep = 2;
    // Only the marker is changed and no scene is loaded, which is enough to make the options
    // behave as they do outside the pusher.
    FadeManager::I()->activeScene = SceneType::Strike;
    o.Move(14, 3.0f);
    ASSERT_TRUE(o.app.Press("OptionWindow/CloseButton"));
    ASSERT_TRUE(o.app.PressWhenReady("ChangeEdgeWindow/OkButton", 1.0f));
    // Time enough for a fade to begin if one were wrongly started.
    o.app.StepFrames(5);
    EXPECT_FALSE(FadeManager::I()->fadeFlag) << "only the pusher scene is left for the title";
    PusherData stored;
    ASSERT_TRUE(ReadRecord(stored, o.folder.Read(SaveLoad::PUSHER_DATA)).ok()) << "written although AllSave left it out";
    EXPECT_EQ(stored.clunStep, 0);
    FieldData field;
    ASSERT_TRUE(ReadRecord(field, o.folder.Read(SaveLoad::FIELD_DATA)).ok());
    EXPECT_TRUE(field.m_pos.empty());
    EXPECT_TRUE(field.b_pos.empty());
    EXPECT_EQ(o.StoredOptions()["pusherGameRate"], 3);
    // Names the scene that is really loaded again before the app is torn down.
    FadeManager::I()->activeScene = SceneType::Pusher;
}

struct UnlockCase {
    int medals;
    bool bought;
};

class Unlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(Unlock, CostsThreeThousandMedalsAndIsSavedAtOnce) {
    OptionsOpen o(GetParam().medals);
    // Item 8 starts locked, with its cover and unlock button lying over it.
    o.Choose(8);
    ASSERT_TRUE(FrontFixture::Active("OptionWindow/Item (8)/LockObject"));
    ASSERT_TRUE(o.app.Press("OptionWindow/Item (8)/LockObject/UnlockButton"));
    ASSERT_TRUE(o.app.StepUntil([] { return FrontFixture::Interactable("UnlockWindow/CancelButton"); }, 1.0f));
    EXPECT_EQ(Options().unlockMessageText->str(), OptionManager::UNLOCK_MESSAGE);
    // OK can be pressed from exactly 3000 medals; 2999 is one short.
    EXPECT_EQ(FrontFixture::Interactable("UnlockWindow/OkButton"), GetParam().bought);
    // Without enough medals there is nothing to accept, so the case ends here.
    if (!GetParam().bought) return;

    ASSERT_TRUE(o.app.Press("UnlockWindow/OkButton"));
    // Paid at the press, before the window has finished closing.
    EXPECT_EQ(o.app.save().mydata.haveMedal, GetParam().medals - 3000);
    // Killed right here, with the option window still open: the unlock is on disk all the same.
    EXPECT_TRUE(o.StoredOptions()["unlockFlag"][0].get<bool>());
    // The medals are in another file than the unlock, and both must be written, or a restart would
    // give back the price or lose the item.
    MyData stored;
    ASSERT_TRUE(ReadRecord(stored, o.folder.Read(SaveLoad::MY_DATA)).ok());
    EXPECT_EQ(stored.haveMedal, GetParam().medals - 3000);
    ASSERT_TRUE(o.app.StepUntil([] { return !FrontFixture::Active("UnlockWindow"); }, 1.0f));
    EXPECT_FALSE(FrontFixture::Active("OptionWindow/Item (8)/LockObject"));
}

INSTANTIATE_TEST_SUITE_P(Medals, Unlock, ::testing::Values(UnlockCase{2999, false}, UnlockCase{3000, true},
                                                           UnlockCase{12000, true}));

TEST(Options, AnItemBoughtInAnEarlierRunHasNoCover) {
    SaveFolder folder;
    // The list starts at item 8, so its second entry belongs to item 9. Item 8 stays locked, which
    // shows that the entries are not mixed up.
    folder.Write(SaveLoad::OPTION_DATA, R"({"unlockFlag":[false,true,false,false,false],"loadFlag":true})");
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    ASSERT_TRUE(app.OpenMenu());
    ASSERT_TRUE(app.OpenOptions());
    ASSERT_TRUE(app.Press("OptionWindow/ItemButton (9)"));
    EXPECT_FALSE(FrontFixture::Active("OptionWindow/Item (9)/LockObject"));
    ASSERT_TRUE(app.Press("OptionWindow/ItemButton (8)"));
    EXPECT_TRUE(FrontFixture::Active("OptionWindow/Item (8)/LockObject"));
}

TEST(Options, AJackpotResetCostsItsStartValue) {
    // The gold jackpot starts at 1500, so 2000 medals leave 500 and the jackpot falls from 8000 to
    // 1500.
    OptionsOpen o(2000);
    o.app.save().pusherData.goldJP = 8000;
    o.Choose(3);
    ASSERT_TRUE(o.app.Press("OptionWindow/Item (3)/ResetJPButton"));
    ASSERT_TRUE(o.app.PressWhenReady("UnlockWindow/OkButton", 1.0f));
    EXPECT_EQ(Options().unlockMessageText->str(), "メダルを1500枚消費して\n今すぐ初期化しますか?");
    EXPECT_EQ(o.app.save().mydata.haveMedal, 500);
    EXPECT_EQ(o.app.save().pusherData.goldJP, 1500);
    PusherData stored;
    ASSERT_TRUE(ReadRecord(stored, o.folder.Read(SaveLoad::PUSHER_DATA)).ok());
    EXPECT_EQ(stored.goldJP, 1500);
}

TEST(Options, AJackpotResetWithTooFewMedalsCannotBeAccepted) {
    // One medal fewer than the reset costs.
    OptionsOpen o(1999);
    o.Choose(5);
    ASSERT_TRUE(o.app.Press("OptionWindow/Item (5)/ResetJPButton"));
    ASSERT_TRUE(o.app.StepUntil([] { return FrontFixture::Interactable("UnlockWindow/CancelButton"); }, 1.0f));
    EXPECT_FALSE(FrontFixture::Interactable("UnlockWindow/OkButton")) << "the super jackpot starts at 2000";
}

TEST(Options, AJackpotResetFromAnotherSceneStillSavesThePusherRecord) {
    OptionsOpen o(5000);
    o.app.save().pusherData.silverJP = 7777;
    // As seen from a side game's menu: the active scene is not the pusher.
    FadeManager::I()->activeScene = SceneType::Strike;
    o.Choose(4);
    ASSERT_TRUE(o.app.Press("OptionWindow/Item (4)/ResetJPButton"));
    ASSERT_TRUE(o.app.PressWhenReady("UnlockWindow/OkButton", 1.0f));
    PusherData stored;
    ASSERT_TRUE(ReadRecord(stored, o.folder.Read(SaveLoad::PUSHER_DATA)).ok()) << "written although AllSave left it out";
    // Back at the start value of the silver jackpot, and in the file even though the marker names
    // another scene.
    EXPECT_EQ(stored.silverJP, 1000);
    // Undoes the change of scene marker made above.
    FadeManager::I()->activeScene = SceneType::Pusher;
}

}  // namespace
}  // namespace medal
