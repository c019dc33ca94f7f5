/*
 * Drives a store that keeps named texts as files in one folder, on a real file system inside a
 * temporary directory. The fixture points the store at a folder that does not exist yet; the tests
 * save, load and delete through it, then look at the directory itself for leftovers. The tests of
 * failed and interrupted saves share one promise: the new text is put in place whole, or what
 * stood there before stays. Failures are provoked with a file-size limit, a directory at the
 * target name, a regular file in the path and a child process killed while it saves.
 */
#include "platform/save/SaveStore.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/save/TempFolder.h"

namespace medal {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Names with a leading dot are refused by the store, so a dot entry here can only be a temporary
// that a save left behind. Each match adds 1, as the bool converts to int. The folder must exist,
// or the iterator throws.
int CountTemporaries(const fs::path& folder) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".");
    return count;
}

// Uses EXPECT because ASSERT needs a function returning void. After a failed load the test goes on
// with whatever the text holds, so the caller's own comparison may fail as well.
std::string LoadOrFail(const SaveStore& store, std::string_view name) {
    std::string text;
    const StoreResult loaded = store.Load(name, text);
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return text;
}

// Members are built in the order written and destroyed in reverse: the folder path needs temp, the
// store needs the path, and the directory is removed last.
class SaveStoreTest : public ::testing::Test {
protected:
    TempFolder temp;
    // Neither of these two levels exists at the start, so the first save has to create both.
    fs::path folder = temp.path() / "data" / "medal-arcade";
    SaveStore store{folder};
};

TEST_F(SaveStoreTest, SavesLoadsReplacesAndDeletesNamedTexts) {
    // Asked before the folder itself exists, which must read as a plain no.
    EXPECT_FALSE(store.Exists("mydata.json"));
    ASSERT_TRUE(store.Save("mydata.json", "{\"haveMedal\":500}").ok());  // creates the folder
    EXPECT_TRUE(store.Exists("mydata.json"));
    EXPECT_EQ(LoadOrFail(store, "mydata.json"), "{\"haveMedal\":500}");

    // The length 5 is given because construction from the bare literal would stop at the zero byte
    // and keep only "a". The zero, the newline and the invalid UTF-8 byte must all come back
    // unchanged.
    const std::string binary("a\0b\n\xff", 5);
    ASSERT_TRUE(store.Save("mydata.json", binary).ok());
    EXPECT_EQ(LoadOrFail(store, "mydata.json"), binary);
    ASSERT_TRUE(store.Save("empty.json", "").ok());
    EXPECT_EQ(LoadOrFail(store, "empty.json"), "");
    EXPECT_EQ(CountTemporaries(folder), 0);

    ASSERT_TRUE(store.Delete("mydata.json").ok());
    EXPECT_FALSE(store.Exists("mydata.json"));
    EXPECT_TRUE(store.Delete("mydata.json").ok()) << "deleting what is gone is no failure";
    std::string text;
    EXPECT_THAT(store.Load("mydata.json", text).error, HasSubstr("mydata.json"));
}

TEST(SaveStoreFolder, FollowsXdgDataHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied before the first setenv, since changing the environment may invalidate the pointers
    // getenv returned. The pointers are afterwards used only for their null test.
    const std::string keptXdg = oldXdg ? oldXdg : "", keptHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/user", 1);
    ::setenv("HOME", "/home/player", 1);
    EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/data/user/medal-arcade"));
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME counts as unset, so the folder does not depend on the working
    // directory.
    EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/home/player/.local/share/medal-arcade"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/home/player/.local/share/medal-arcade"));

    // A variable that was unset is unset again rather than left empty, so later tests in this
    // process see the environment they would have had.
    oldXdg ? ::setenv("XDG_DATA_HOME", keptXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    oldHome ? ::setenv("HOME", keptHome.c_str(), 1) : ::unsetenv("HOME");
}

class SaveStoreNames : public SaveStoreTest, public ::testing::WithParamInterface<std::string> {};

// All four operations must refuse the name, not just the save. Exists has no error to return, so
// it answers false.
TEST_P(SaveStoreNames, RejectsNamesThatLeaveTheFolderOrHideInIt) {
    const std::string& name = GetParam();
    // Creates the folder and a file in it first, so that a name such as "." or ".." has something
    // real to damage and the checks at the end can notice it.
    ASSERT_TRUE(store.Save("keep.json", "kept").ok());
    EXPECT_FALSE(store.Save(name, "escaped").ok());
    std::string text;
    EXPECT_FALSE(store.Load(name, text).ok());
    EXPECT_FALSE(store.Exists(name));
    EXPECT_FALSE(store.Delete(name).ok());

    // Nothing was written next to or above the folder, and the folder itself is unharmed.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "x"));
    // Catches two mistakes: "a/b" creating a subfolder, and the name with an embedded zero being
    // cut down to "a".
    EXPECT_FALSE(fs::exists(folder / "a"));
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(LoadOrFail(store, "keep.json"), "kept");
}

// The explicit length 3 keeps the zero byte inside the name; without it the case would be the
// valid name "a".
INSTANTIATE_TEST_SUITE_P(Invalid, SaveStoreNames,
                         ::testing::Values("", ".", "..", "../x", "a/b", "/x", "a\\b", ".hidden",
                                           ".keep.json.tmp", std::string("a\0b", 3)));

// Tests run as root, where permissions do not stop a write. A file-size limit does: the kernel
// refuses to grow the temporary file past it.
TEST_F(SaveStoreTest, AWriteThatFailsLeavesTheOldFile) {
    ASSERT_TRUE(store.Save("fielddata.json", "old").ok());
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, the write returns
    // an error that the store can report.
    const auto oldSignal = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard limit stays, so the old value can be put back. The
    // text is 65536 bytes, so it crosses the limit of 4096 partway through.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and checked only after the limit and the signal handler are restored.
    // Both hold for the whole process, and a failing ASSERT returns at once, which would leave
    // them in force for later tests.
    const StoreResult result = store.Save("fielddata.json", std::string(64 * 1024, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldSignal);

    ASSERT_FALSE(result.ok()) << "the size limit did not stop the write";
    EXPECT_THAT(result.error, HasSubstr("fielddata.json: write failed"));
    EXPECT_EQ(LoadOrFail(store, "fielddata.json"), "old");
    EXPECT_EQ(CountTemporaries(folder), 0);
}

TEST_F(SaveStoreTest, AFileThatCannotBeReplacedStaysAsItWas) {
    // A file cannot be renamed over a directory, so the temporary is written in full and only the
    // last step fails. The inner folder shows that the directory was not emptied or replaced.
    fs::create_directories(folder / "optiondata.json" / "inside");
    const StoreResult result = store.Save("optiondata.json", "new");
    ASSERT_FALSE(result.ok());
    EXPECT_THAT(result.error, HasSubstr("rename failed"));
    EXPECT_TRUE(fs::is_directory(folder / "optiondata.json" / "inside"));
    EXPECT_EQ(CountTemporaries(folder), 0);
}

TEST(SaveStoreUnreachable, AFolderUnderARegularFileFailsVisibly) {
    TempFolder temp;
    // The stream is a temporary object, closed at the end of this statement, so the file is on
    // disk before the store meets it as a path component.
    std::ofstream(temp.path() / "plain") << "not a folder";
    SaveStore store(temp.path() / "plain" / "medal-arcade");
    const StoreResult result = store.Save("mydata.json", "{}");
    ASSERT_FALSE(result.ok());
    EXPECT_THAT(result.error, HasSubstr("Not a directory"));
    EXPECT_FALSE(store.Exists("mydata.json"));
}

// A child saves two large texts in turn until it is killed at a random moment. Whatever the
// moment, the file must hold one of the two texts whole.
TEST_F(SaveStoreTest, AWriteKilledAtAnyMomentLeavesTheOldOrTheNewText) {
    // The texts differ in letter, length and ending: 1048588 bytes against 1572877. A shortened
    // text or a mixture of the two therefore equals neither.
    const std::string first = std::string(1 << 20, 'a') + "end of first";
    const std::string second = std::string(3 << 19, 'b') + "end of second";
    ASSERT_TRUE(store.Save("fielddata.json", first).ok());

    // The fixed seed repeats the same delays on each run with a given library, though scheduling
    // still shifts where the kill lands.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    int killedMidWrite = 0;
    for (int round = 0; round < 24; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::alarm(10);  // never outlives a parent that failed to kill it
            // The loop has no exit, so the child cannot return into the test and run the fixture's
            // destructor, which would delete the parent's folder.
            for (int i = 0;; ++i) (void)store.Save("fielddata.json", i % 2 == 0 ? second : first);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        // Waiting comes before any look at the folder: once the child is reaped, it can no longer
        // change a file.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Rules out a child that crashed or was ended by its own alarm, since neither would be the
        // kill under test.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        // A leftover temporary is the evidence that a kill interrupted a save.
        killedMidWrite += CountTemporaries(folder);
        const std::string text = LoadOrFail(store, "fielddata.json");
        ASSERT_TRUE(text == first || text == second)
            << "round " << round << ": torn file of " << text.size() << " bytes";
    }
    EXPECT_GT(killedMidWrite, 0) << "no kill landed during a write; the test proved nothing";

    // A temporary abandoned by a killed process must not block the next save, and must be gone
    // after it.
    ASSERT_TRUE(store.Save("fielddata.json", "after").ok());
    EXPECT_EQ(LoadOrFail(store, "fielddata.json"), "after");
    EXPECT_EQ(CountTemporaries(folder), 0);
}

}  // namespace
}  // namespace medal
