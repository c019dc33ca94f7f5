/*
 * Checks integer and string settings kept in memory and written through a SaveStore as one JSON
 * file. Each test changes settings through one object or plants the file directly, then reads it
 * back through a second object, which knows only what reached the disk. Load comes before the
 * reads and writes, and its result tells a missing file, which is fine, from a damaged one.
 */
#include "platform/save/SettingsStore.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "platform/save/TempFolder.h"

namespace medal {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Settings as the next start of the game sees them.
    std::unique_ptr<SettingsStore> Reopened() {
        // A new object over the same store shares no memory with the one under test, so a value
        // found here must have come from the file.
        auto settings = std::make_unique<SettingsStore>(store);
        const StoreResult loaded = settings->Load();
        EXPECT_TRUE(loaded.ok()) << loaded.error;
        return settings;
    }

    // Declared before the store, which takes its path, and so destroyed after it.
    TempFolder temp;
    SaveStore store{temp.path()};
};

TEST_F(SettingsStoreTest, IntegersAndStringsSurviveARestart) {
    SettingsStore settings(store);
    ASSERT_TRUE(settings.Load().ok()) << "no file yet is no failure";
    EXPECT_EQ(settings.GetInt("HaveMedal"), std::nullopt);

    ASSERT_TRUE(settings.SetInt("HaveMedal", 1234).ok());
    ASSERT_TRUE(settings.SetInt("Lowest", std::numeric_limits<int>::min()).ok());
    ASSERT_TRUE(settings.SetString("Name", "メダル \"player\"").ok());
    // Sets the same key a second time: the reopened file must give the later value, not 1234.
    ASSERT_TRUE(settings.SetInt("HaveMedal", 999999999).ok());

    const auto next = Reopened();
    EXPECT_EQ(next->GetInt("HaveMedal"), 999999999);
    EXPECT_EQ(next->GetInt("Lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(next->GetString("Name"), "メダル \"player\"");
    EXPECT_EQ(next->GetInt("Name"), std::nullopt) << "a string is not an integer";
    EXPECT_EQ(next->GetString("HaveMedal"), std::nullopt);
    EXPECT_EQ(next->GetInt("Missing"), std::nullopt);
}

TEST_F(SettingsStoreTest, ValuesOutsideTheIntRangeReadAsMissing) {
    // Written as raw JSON because SetInt could not produce these values. With a 32-bit int,
    // 2147483648 is one above the maximum and -2147483649 one below the minimum; neither may wrap
    // or be clamped. The valid -7 shows that bad neighbours do not spoil the rest of the file.
    ASSERT_TRUE(store
                    .Save(SettingsStore::FILE_NAME,
                          R"({"big":2147483648,"small":-2147483649,"half":1.5,"ok":-7})")
                    .ok());
    const auto settings = Reopened();
    EXPECT_EQ(settings->GetInt("big"), std::nullopt);
    EXPECT_EQ(settings->GetInt("small"), std::nullopt);
    EXPECT_EQ(settings->GetInt("half"), std::nullopt);
    EXPECT_EQ(settings->GetInt("ok"), -7);
}

TEST_F(SettingsStoreTest, ADamagedFileIsReportedAndReplacedByTheNextChange) {
    // The closing brace is missing, so the text does not parse. The readable 12 is not salvaged:
    // the key reads as missing.
    ASSERT_TRUE(store.Save(SettingsStore::FILE_NAME, "{\"HaveMedal\":12").ok());
    SettingsStore settings(store);
    const StoreResult loaded = settings.Load();
    EXPECT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error.find("damaged"), std::string::npos) << loaded.error;
    EXPECT_EQ(settings.GetInt("HaveMedal"), std::nullopt);

    ASSERT_TRUE(settings.SetInt("HaveMedal", 40).ok());
    EXPECT_EQ(Reopened()->GetInt("HaveMedal"), 40);
}

// A folder standing where the temporary file goes makes every write fail, root or not.
TEST_F(SettingsStoreTest, AFailedWriteKeepsTheOldFileAndTheNewValueInMemory) {
    SettingsStore settings(store);
    ASSERT_TRUE(settings.Load().ok());
    ASSERT_TRUE(settings.SetInt("HaveMedal", 100).ok());
    // Made only after 100 was saved, so there is a good file for the failed write to spare.
    std::filesystem::create_directory(temp.path() / ".settings.json.tmp");

    EXPECT_FALSE(settings.SetInt("HaveMedal", 200).ok());
    EXPECT_EQ(settings.GetInt("HaveMedal"), 200);
    // Memory and disk now disagree, 200 against 100, and a restart at this point would bring back
    // 100.
    EXPECT_EQ(Reopened()->GetInt("HaveMedal"), 100);

    std::filesystem::remove(temp.path() / ".settings.json.tmp");
    // Changes a different key on purpose: a save writes all settings together, so the 200 that
    // failed earlier goes out with it.
    ASSERT_TRUE(settings.SetString("Other", "x").ok());
    EXPECT_EQ(Reopened()->GetInt("HaveMedal"), 200) << "the next good write carries the value";
}

}  // namespace
}  // namespace medal
