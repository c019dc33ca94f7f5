/*
 * Covers the whole life of the save files: loading at start, the window for a damaged record,
 * saving when focus is lost, and writing while the process is killed. Tests put files into a
 * temporary folder, boot the app on it and compare the records in memory with the bytes on disk.
 * Loading goes record by record and stops at a damaged one until the player answers, so a frame is
 * stepped after each answer. What a save writes depends on the active scene, and options have a
 * save of their own.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/FadeManager.h"
#include "online/CloudApp.h"
#include "core/records/RecordJson.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"

namespace medal {
namespace {

using testing::CoreFixture;
using testing::TempFolder;

// The names of all record files, in one fixed order that the byte comparison below relies on. The
// array's size comes from RECORD_COUNT; a name left out would still compile and leave an empty
// entry at the end.
constexpr std::array<std::string_view, SaveLoad::RECORD_COUNT> kFiles = {
    SaveLoad::PUSHER_DATA, SaveLoad::MY_DATA,       SaveLoad::FIELD_DATA,     SaveLoad::OPTION_DATA,
    SaveLoad::STRIKE_DATA, SaveLoad::OVERCOME_DATA, SaveLoad::VIDEOSLOT_DATA,
};

// A player file that loads cleanly and lets the start scene go on to the title, since it has a
// name and its loadFlag is set.
std::string StoredName(std::string name) {
    MyData data;
    data.userName = std::move(name);
    data.loadFlag = true;
    return WriteRecord(data);
}

bool WindowOpen(CoreFixture& app) { return app.save().errorWindowRectTF->activeSelf(); }

TEST(SaveLoadStart, FirstStartKeepsEveryDefaultAndShowsNoWindow) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    EXPECT_TRUE(s.allLoadFlag);
    EXPECT_FALSE(WindowOpen(app));
    EXPECT_EQ(s.mydata.haveMedal, 500);
    // A default record with only the flag raised: comparing it whole proves that loading changed
    // nothing else.
    MyData expectedMy;
    expectedMy.loadFlag = true;
    EXPECT_EQ(s.mydata, expectedMy);
    EXPECT_TRUE(s.pusherData.loadFlag && s.fieldData.loadFlag && s.optionData.loadFlag &&
                s.strikeData.loadFlag && s.overcomeData.loadFlag && s.videoSlotData.loadFlag);

    // Losing focus in the start scene writes the player record and the medal backup only.
    app.LoseFocus();
    // Each file must exist exactly when it is the player's, so this checks both the one written
    // and the six not written.
    for (std::string_view file : kFiles) EXPECT_EQ(folder.Has(file), file == SaveLoad::MY_DATA) << file;
    EXPECT_EQ(s.settings().GetInt(SaveLoad::HAVE_MEDAL), 500);
}

TEST(SaveLoadStart, DamagedPlayerFileStartsFreshWithTheBackedUpMedals) {
    TempFolder folder;
    // The backup says 1234 and the damaged file 800, so the count after the restart shows which of
    // them was used.
    folder.Write("settings.json", R"({"HaveMedal":1234})");
    // Ends after a comma with no closing brace, so the text cannot be parsed although its first
    // values look whole.
    folder.Write(SaveLoad::MY_DATA, R"({"haveMedal":800,"playTime":5000,"userName":"Aki",)");
    CoreFixture app(folder.path());
    app.StepFrames(2);
    SaveLoad& s = app.save();
    ASSERT_TRUE(WindowOpen(app));
    EXPECT_EQ(s.errorDataNo, SaveLoad::MyDataNo);
    EXPECT_EQ(s.errorText->str(),
              "マイデータの読み込みに\n失敗しました。\nファイルが壊れている可能性があります。\n"
              "このままゲームを始めますか?\n<color=red>※データは初期状態になります</color>");
    EXPECT_FALSE(s.allLoadFlag);
    EXPECT_TRUE(s.pusherData.loadFlag) << "records before the damaged one stay loaded";
    EXPECT_FALSE(s.fieldData.loadFlag) << "records after it wait for the answer";

    // Press gives an empty reason when the click arrived; comparing it prints what was in the way
    // if it did not.
    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    EXPECT_FALSE(WindowOpen(app));
    EXPECT_EQ(s.mydata.haveMedal, 1234);
    // The clock may already have counted a second, but the 5000 from the damaged file must be
    // gone.
    EXPECT_LE(s.mydata.playTime, 1);
    EXPECT_TRUE(s.mydata.userName.empty());
    EXPECT_EQ(s.mydata.achievements, (std::array<bool, 50>{}));
    EXPECT_FALSE(folder.Has(SaveLoad::MY_DATA)) << "gone until the next save";
    // Loading resumes on the next frame and takes in the records that were waiting.
    app.StepFrames(1);
    EXPECT_TRUE(s.allLoadFlag);

    // The next save writes the recovered count, so the player file is whole again from here on.
    app.LoseFocus();
    MyData stored;
    ASSERT_TRUE(ReadRecord(stored, folder.Read(SaveLoad::MY_DATA)).ok());
    EXPECT_EQ(stored.haveMedal, 1234);
}

TEST(SaveLoadStart, BackedUpMedalsBeyondTheCapAreCapped) {
    TempFolder folder;
    // Two billion still fits a 32-bit int, so it is the medal cap that limits it and not the
    // number's range.
    folder.Write("settings.json", R"({"HaveMedal":2000000000})");
    folder.Write(SaveLoad::MY_DATA, "{");
    CoreFixture app(folder.path());
    app.StepFrames(1);
    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    EXPECT_EQ(app.save().mydata.haveMedal, MyData::MAX_HAVE_MEDAL);
}

TEST(SaveLoadStart, TheRankingSignInComesBackFromTheSettingsAndIsLetGoAtTheEnd) {
    TempFolder folder;
    folder.Write("settings.json", R"({"CloudUserId":"u-42","CloudUserToken":"t"})");
    CloudService::Use(&CloudApp::DefaultInstance());  // as the app installs it at boot
    {
        // The inner block ends the app, so that the sign-in can be checked both during the run and
        // after it.
        CoreFixture app(folder.path());
        const auto user = CloudApp::DefaultInstance().auth().currentUser();
        ASSERT_TRUE(user.has_value());
        EXPECT_EQ(user->userId, "u-42");
    }
    EXPECT_FALSE(CloudApp::DefaultInstance().auth().currentUser().has_value());
    // The service pointer is shared by the whole process, so it is put back for the tests that
    // follow.
    CloudService::Use(nullptr);
}

TEST(SaveLoadStart, TwoDamagedFilesAskOneAfterTheOtherInLoadOrder) {
    TempFolder folder;
    // Written in the opposite order to loading, so the order of the windows can only come from the
    // load order.
    folder.Write(SaveLoad::OPTION_DATA, "not json");
    // An empty file counts as damaged, unlike a missing one, which simply gives the defaults.
    folder.Write(SaveLoad::PUSHER_DATA, "");
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    ASSERT_TRUE(WindowOpen(app));
    EXPECT_EQ(s.errorDataNo, SaveLoad::PusherNo);
    EXPECT_EQ(s.errorText->str(), SaveLoad::ErrorMessage(SaveLoad::PusherNo));
    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    // The answer closes the first window; this frame loads on until the second damaged file opens
    // the next.
    app.StepFrames(1);
    ASSERT_TRUE(WindowOpen(app));
    EXPECT_EQ(s.errorDataNo, SaveLoad::OptionNo);
    EXPECT_NE(s.errorText->str().find("オプションデータの読み込みに"), std::string::npos);
    EXPECT_FALSE(s.allLoadFlag);
    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    app.StepFrames(1);
    EXPECT_FALSE(WindowOpen(app));
    EXPECT_TRUE(s.allLoadFlag);
    EXPECT_FALSE(folder.Has(SaveLoad::PUSHER_DATA));
    EXPECT_FALSE(folder.Has(SaveLoad::OPTION_DATA));
}

TEST(SaveLoadStart, QuittingAtTheWindowLeavesTheFileAndTheBackupAlone) {
    TempFolder folder;
    // Valid JSON with a word where a number belongs, so the damage lies in the type and not in the
    // syntax.
    const std::string damaged = R"({"haveMedal":"many","loadFlag":true})";
    folder.Write("settings.json", R"({"HaveMedal":1234})");
    folder.Write(SaveLoad::MY_DATA, damaged);
    CoreFixture app(folder.path());
    app.StepFrames(1);
    // Focus can go while the window waits; the default count must not replace the backup.
    app.LoseFocus();
    ASSERT_EQ(app.Press("ErrorWindow/Panel/CloseButton").reason, "");
    EXPECT_TRUE(app.engine().quitRequested());
    app.LoseFocus();  // the app saves on its way out
    // Both files are compared byte for byte: after quitting, the player still has the damaged file
    // and the backup to recover from.
    EXPECT_EQ(folder.Read(SaveLoad::MY_DATA), damaged);
    EXPECT_EQ(folder.Read("settings.json"), R"({"HaveMedal":1234})");
}

// One kind of damage per row: each stops the start at the window of the record it hit.
struct Damage {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* what;
    std::string_view file;
    std::string bytes;
    // The record number the window must report; it has to match the file in the same row.
    int recordNo;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, OpensTheWindowOfItsRecord) {
    TempFolder folder;
    folder.Write(GetParam().file, GetParam().bytes);
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    ASSERT_TRUE(WindowOpen(app));
    EXPECT_EQ(s.errorDataNo, GetParam().recordNo);
    EXPECT_EQ(s.errorText->str(), SaveLoad::ErrorMessage(GetParam().recordNo));
    // Checked before the button is pressed, because starting anew removes the damaged file.
    EXPECT_EQ(folder.Read(GetParam().file), GetParam().bytes) << "nothing is written over it";

    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    app.StepFrames(1);
    // With the one damaged record reset, the others load and the start completes.
    EXPECT_TRUE(s.allLoadFlag);
}

// A list of 49 entries where the record holds 50, so that only the length is wrong.
std::string ShortAchievements() {
    std::string list = "[";
    for (int i = 0; i < 49; ++i) list += i ? ",false" : "false";
    return R"({"achievements":)" + list + R"(],"loadFlag":true})";
}

// The rows run from broken text to well-formed JSON that does not fit the record. The byte 0xff
// never occurs in UTF-8, 1e40 is beyond the largest float of about 3.4e38, and 99999999999 is
// beyond the largest 32-bit int, 2147483647. A loadFlag that is missing or false also counts as
// damage, even when the other values are fine.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        Damage{"Empty", SaveLoad::MY_DATA, "", SaveLoad::MyDataNo},
        Damage{"Truncated", SaveLoad::PUSHER_DATA, R"({"goldJP":1500,"silverJP":10)", SaveLoad::PusherNo},
        Damage{"NotUtf8", SaveLoad::MY_DATA, "{\"userName\":\"\xff\xfe\",\"loadFlag\":true}", SaveLoad::MyDataNo},
        Damage{"StringForNumber", SaveLoad::OPTION_DATA, R"({"frameRate":"30","loadFlag":true})", SaveLoad::OptionNo},
        Damage{"ListTooShort", SaveLoad::MY_DATA, ShortAchievements(), SaveLoad::MyDataNo},
        Damage{"HugeNumber", SaveLoad::STRIKE_DATA, R"({"betLV":1e40,"loadFlag":true})", SaveLoad::StrikeNo},
        Damage{"IntBeyondRange", SaveLoad::MY_DATA, R"({"haveMedal":99999999999,"loadFlag":true})", SaveLoad::MyDataNo},
        Damage{"VectorWithoutZ", SaveLoad::FIELD_DATA, R"({"m_pos":[{"x":1,"y":2}],"loadFlag":true})", SaveLoad::FieldNo},
        Damage{"LoadFlagMissing", SaveLoad::OVERCOME_DATA, R"({"bet":10})", SaveLoad::OvercomeNo},
        Damage{"LoadFlagFalse", SaveLoad::VIDEOSLOT_DATA, R"({"betLV":3,"loadFlag":false})", SaveLoad::VideoSlotNo},
        Damage{"NotAnObject", SaveLoad::OPTION_DATA, "[1,2,3]", SaveLoad::OptionNo}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.what); });

TEST(SaveLoadStart, AFolderInPlaceOfAFileOpensItsWindow) {
    TempFolder folder;
    // The name exists but cannot be read as a file; taking it for a missing one would start with
    // defaults and show no window.
    std::filesystem::create_directory(folder.path() / SaveLoad::STRIKE_DATA);
    CoreFixture app(folder.path());
    app.StepFrames(1);
    ASSERT_TRUE(WindowOpen(app));
    EXPECT_EQ(app.save().errorDataNo, SaveLoad::StrikeNo);
}

TEST(SaveLoadPlayTime, CountsRealSecondsAndStopsAtTheCap) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    s.mydata.playTime = 0;
    Time::SetTimeScale(0.0f);  // a paused game still counts
    app.StepSeconds(3.0f);
    EXPECT_EQ(s.mydata.playTime, 3);
    // One second below the cap: three more seconds would reach MAX_PLAY_TIME + 2 if the count did
    // not stop.
    s.mydata.playTime = MyData::MAX_PLAY_TIME - 1;
    app.StepSeconds(3.0f);
    EXPECT_EQ(s.mydata.playTime, MyData::MAX_PLAY_TIME);
}

// Which files losing focus writes, by the scene the player is in.
TEST(SaveLoadFocus, OnTheTitleOnlyThePlayerRecordAndTheBackup) {
    TempFolder folder;
    // The stored name is what lets the start scene pass on to the title.
    folder.Write(SaveLoad::MY_DATA, StoredName("Aki"));
    CoreFixture app(folder.path());
    ASSERT_TRUE(app.ReachTitle());
    app.save().mydata.haveMedal = 777;
    app.LoseFocus();
    MyData stored;
    ASSERT_TRUE(ReadRecord(stored, folder.Read(SaveLoad::MY_DATA)).ok());
    EXPECT_EQ(stored.haveMedal, 777);
    // The medal count goes to the settings in the same save, which is what a damaged player file
    // is later restored from.
    EXPECT_EQ(app.save().settings().GetInt(SaveLoad::HAVE_MEDAL), 777);
    for (std::string_view file : kFiles) EXPECT_EQ(folder.Has(file), file == SaveLoad::MY_DATA) << file;
}

TEST(SaveLoadFocus, InThePusherAlsoTheTableAndAFreshSnapshot) {
    TempFolder folder;
    folder.Write(SaveLoad::MY_DATA, StoredName("Aki"));
    CoreFixture app(folder.path());
    ASSERT_TRUE(app.ReachTitle());
    ASSERT_TRUE(app.ReachPusher());
    SaveLoad& s = app.save();
    int snapshots = 0;
    // The save calls this hook to fill the field record just before it is written, so the file
    // holds the table as it is at that moment.
    s.fieldSnapshot = [&](FieldData& field) {
        ++snapshots;
        field.m_pos = {Vec3{0.1f, 0.2f, 0.3f}};
        s.AllSave();  // a save point met inside a save is skipped, not run twice
    };
    s.pusherData.medalPayout = 42;
    app.LoseFocus();
    // One call, although the hook itself asked for a save. If the inner one were not skipped, hook
    // and save would call each other without end.
    EXPECT_EQ(snapshots, 1);
    // The mark that turns away nested saves must be down again, or no later save would run.
    EXPECT_FALSE(s.isSaving);
    PusherData pusher;
    ASSERT_TRUE(ReadRecord(pusher, folder.Read(SaveLoad::PUSHER_DATA)).ok());
    EXPECT_EQ(pusher.medalPayout, 42);
    FieldData field;
    ASSERT_TRUE(ReadRecord(field, folder.Read(SaveLoad::FIELD_DATA)).ok());
    EXPECT_EQ(field.m_pos, (std::vector<Vec3>{Vec3{0.1f, 0.2f, 0.3f}}));
    EXPECT_FALSE(folder.Has(SaveLoad::OPTION_DATA)) << "options are saved only by OptionSave";
    EXPECT_FALSE(folder.Has(SaveLoad::STRIKE_DATA));
}

TEST(SaveLoadTamper, AReportStopsAllSavingAndQuits) {
    TempFolder folder;
    folder.Write(SaveLoad::MY_DATA, StoredName("Aki"));
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    // A count that must not reach the disk; the file was stored with the default one.
    s.mydata.haveMedal = 999999;
    s.tamperDetector().Report();
    EXPECT_TRUE(app.engine().quitRequested());
    // The report takes the loadFlag from all seven records, the same flag without which a stored
    // record is refused at the next start.
    EXPECT_FALSE(s.mydata.loadFlag || s.pusherData.loadFlag || s.fieldData.loadFlag ||
                 s.optionData.loadFlag || s.strikeData.loadFlag || s.overcomeData.loadFlag ||
                 s.videoSlotData.loadFlag);
    // Tries both ways of saving, the loss of focus and the separate option save; neither may
    // write.
    app.LoseFocus();
    s.OptionSave();
    EXPECT_EQ(folder.Read(SaveLoad::MY_DATA), StoredName("Aki"));
    EXPECT_FALSE(folder.Has("settings.json")) << "the falsified count is not backed up either";
    EXPECT_FALSE(folder.Has(SaveLoad::OPTION_DATA));
}

// Every record with values a default would not have, floats that need all their digits among
// them.
void FillRecords(SaveLoad& s) {
    s.mydata.haveMedal = 123456;
    s.mydata.playTime = 3599;
    s.mydata.achievements[3] = true;
    // Letters outside ASCII check that the name comes back from the file as UTF-8.
    s.mydata.userName = "アキ A";
    s.pusherData.slotStockList = {1, 2, 3};
    s.pusherData.getJPType = JPType::Orvel;
    // One third has no exact binary or short decimal form, so too few written digits would read
    // back as a different float.
    s.pusherData.pmcGauge = 1.0f / 3.0f;
    s.pusherData.pusherPos = 7.038531e-26f;
    s.optionData.gameSpeed = 1.5f;
    s.optionData.fieldFrameColor = 0.1f;
    s.optionData.unlockFlag[4] = true;
    s.strikeData.betLV = 4;
    s.overcomeData.holdFlag = {true, false, true};
    s.videoSlotData.betLV = 7;
}

// Saves every record through the branch that writes it.
void SaveEverything(SaveLoad& s) {
    FadeManager& fade = *FadeManager::I();
    // AllSave picks the game's files by the active scene. Setting the scene directly reaches each
    // branch without loading it, and leaves the video slot as the active scene afterwards.
    for (SceneType scene : {SceneType::Pusher, SceneType::Strike, SceneType::Overcome, SceneType::VideoSlot}) {
        fade.activeScene = scene;
        s.AllSave();
    }
    // AllSave leaves the options out, so they need their own call.
    s.OptionSave();
}

TEST(SaveLoadFiles, ASecondRunReadsAndWritesTheSameBytes) {
    TempFolder folder;
    // The bytes of each file after the first run, under the same index as in kFiles.
    std::array<std::string, SaveLoad::RECORD_COUNT> first;
    MyData myFirst;
    PusherData pusherFirst;
    OptionData optionFirst;
    {
        CoreFixture app(folder.path());
        app.StepFrames(1);
        SaveLoad& s = app.save();
        FillRecords(s);
        s.fieldSnapshot = [](FieldData& field) {
            // Includes the largest float and a very small one, the ends at which a number is most
            // easily lost in text.
            field.m_pos = {Vec3{0.1f, -0.25f, 1e-7f}, Vec3{3.4028235e38f, 0.3f, 0.7f}};
            field.m_rot = {Vec3{359.99f, 0.0f, 90.0f}, Vec3{0.0f}};
        };
        SaveEverything(s);
        myFirst = s.mydata;
        pusherFirst = s.pusherData;
        optionFirst = s.optionData;
        // Read after everything is saved and before the first app ends, so these are the bytes the
        // second run starts from.
        for (std::size_t i = 0; i < kFiles.size(); ++i) first[i] = folder.Read(kFiles[i]);
    }
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    ASSERT_TRUE(s.allLoadFlag);
    EXPECT_EQ(s.mydata, myFirst);
    EXPECT_EQ(s.pusherData, pusherFirst);
    EXPECT_EQ(s.optionData, optionFirst);
    // This run sets no snapshot of its own, so the field file can match only if the loaded
    // positions are written back unchanged.
    SaveEverything(s);
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
        // Guards the comparison below, which two missing files could otherwise pass.
        EXPECT_FALSE(first[i].empty()) << kFiles[i];
        EXPECT_EQ(folder.Read(kFiles[i]), first[i]) << kFiles[i];
    }
}

TEST(SaveLoadFiles, ASaveFolderThatCannotBeMadeStillPlays) {
    TempFolder folder;
    // A plain file where the save folder should be: nothing can be read or written below it.
    folder.Write("blocked", "");
    // The path leads through a plain file, so the folder can be neither found nor created.
    CoreFixture app(folder.path() / "blocked" / "saves");
    app.StepFrames(1);
    SaveLoad& s = app.save();
    // Files that cannot be reached count as missing, so the start goes on with defaults instead of
    // asking about damage.
    EXPECT_TRUE(s.allLoadFlag);
    EXPECT_FALSE(WindowOpen(app));
    s.mydata.userName = "Aki";
    s.mydata.haveMedal = 900;
    app.LoseFocus();
    // A save that fails must still lower its mark, or it would block the saves after it.
    EXPECT_FALSE(s.isSaving);
    // The name was set only in memory, which is enough to go on to the title.
    EXPECT_TRUE(app.ReachTitle());
    EXPECT_EQ(s.mydata.haveMedal, 900);
}

// A kill at any moment of a save leaves every file readable: each file is replaced whole.
TEST(SaveLoadFiles, KilledWhileSavingLeavesEveryFileLoadable) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SaveLoad& s = app.save();
    FillRecords(s);
    // Every file exists in full before the first kill, so a later failure to read one comes from
    // an interrupted save and not from a file never written.
    SaveEverything(s);
    for (int round = 0; round < 12; ++round) {
        // The child works on its own copy of the records, so its changes do not reach this
        // process; the two share only the folder on disk.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end of its own; only the kill below stops the child.
            for (int i = 0;; ++i) {
                s.mydata.haveMedal = i;
                // The list goes from 0 to 49 entries and starts over, so the file keeps changing
                // length and a half-replaced one would not parse.
                s.pusherData.slotStockList.assign(static_cast<std::size_t>(i % 50), i);
                SaveEverything(s);
            }
        }
        // The wait grows from 300 microseconds in round 0 to 300 + 937 * 11 = 10607 in round 11,
        // so the kills fall at different points of the saves.
        std::this_thread::sleep_for(std::chrono::microseconds(300 + 937 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child collects it and makes sure it is gone before the files are read.
        int status = 0;
        ::waitpid(child, &status, 0);
        MyData my;
        PusherData pusher;
        FieldData field;
        OptionData option;
        StrikeData strike;
        OvercomeData overcome;
        VideoSlotData videoSlot;
        // Fresh records are read straight from the files, so nothing held in memory can hide a
        // torn one. Which values arrive does not matter, as the kill may come before or after any
        // replacement.
        EXPECT_TRUE(ReadRecord(my, folder.Read(SaveLoad::MY_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(pusher, folder.Read(SaveLoad::PUSHER_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(field, folder.Read(SaveLoad::FIELD_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(option, folder.Read(SaveLoad::OPTION_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(strike, folder.Read(SaveLoad::STRIKE_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(overcome, folder.Read(SaveLoad::OVERCOME_DATA)).ok()) << round;
        EXPECT_TRUE(ReadRecord(videoSlot, folder.Read(SaveLoad::VIDEOSLOT_DATA)).ok()) << round;
        // The settings hold the medal backup and are written by the same saves, so they must stay
        // readable too.
        EXPECT_TRUE(s.settings().Load().ok()) << round;
    }
}

}  // namespace
}  // namespace medal
