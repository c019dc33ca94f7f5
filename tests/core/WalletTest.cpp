/*
 * Checks that a Wallet keeps the medal count in MyData and its ledger of credits and debits in
 * step. The wallet works on the caller's record, so the tests read the count straight from
 * data.haveMedal. Unaccounted() ties the two together: it is the held count minus the opening
 * balance and the ledger's net. The last two tests start the whole app on a temporary folder,
 * whose files must be written before CoreFixture is built.
 */
#include "core/Wallet.h"

#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/SaveLoad.h"
#include "core/records/MyData.h"
#include "core/records/RecordJson.h"

namespace medal {
namespace {

struct CreditCase {
    int held;
    int credited;
    int heldAfter;
    int booked;
};

class WalletCredit : public ::testing::TestWithParam<CreditCase> {};

TEST_P(WalletCredit, NeverHoldsMoreThan999999999AndBooksWhatWasAdded) {
    MyData data;
    data.haveMedal = GetParam().held;
    Wallet wallet(data);
    EXPECT_EQ(wallet.Credit(WalletReason::SideGameWin, GetParam().credited), GetParam().booked);
    EXPECT_EQ(data.haveMedal, GetParam().heldAfter);
    EXPECT_EQ(wallet.ledger().Credited(WalletReason::SideGameWin), GetParam().booked);
    EXPECT_EQ(wallet.Unaccounted(), 0);
}

// With 999999990 held, a credit of 10 fits only 9, so 9 is returned and booked. The 2147483647
// case would overflow an int if it were added before the limit is applied. A negative credit
// changes nothing.
INSTANTIATE_TEST_SUITE_P(Values, WalletCredit,
                         ::testing::Values(CreditCase{500, 734, 1234, 734}, CreditCase{0, 0, 0, 0},
                                           CreditCase{999999990, 9, 999999999, 9},
                                           CreditCase{999999990, 10, 999999999, 9},
                                           CreditCase{999999999, 2147483647, 999999999, 0},
                                           CreditCase{500, -30, 500, 0}));

TEST(Wallet, APaymentItCannotMakeTakesNothing) {
    MyData data;
    data.haveMedal = 2;
    Wallet wallet(data);
    EXPECT_FALSE(wallet.Pay(WalletReason::Shot, 3));
    EXPECT_EQ(data.haveMedal, 2);
    EXPECT_TRUE(wallet.Pay(WalletReason::Shot, 2));
    EXPECT_EQ(data.haveMedal, 0);
    // A negative payment must be refused, since subtracting -1 would hand out a medal.
    EXPECT_FALSE(wallet.Pay(WalletReason::Shot, -1));
    EXPECT_EQ(wallet.ledger().Debited(WalletReason::Shot), 2);
    EXPECT_EQ(wallet.Unaccounted(), 0);
}

TEST(Wallet, SettingTheCountBooksTheDifferenceUnderItsReason) {
    MyData data;
    data.haveMedal = 12;
    Wallet wallet(data);
    wallet.SetBalance(WalletReason::TopUp, 300);
    wallet.SetBalance(WalletReason::MedalReset, 500);
    // A target below zero is held at 0, so the debit is the 500 still there, not 505. The net is
    // 288 + 200 - 500 = -12, which takes the opening 12 to 0.
    wallet.SetBalance(WalletReason::CorruptFileRestore, -5);
    EXPECT_EQ(wallet.ledger().Credited(WalletReason::TopUp), 288);
    EXPECT_EQ(wallet.ledger().Credited(WalletReason::MedalReset), 200);
    EXPECT_EQ(wallet.ledger().Debited(WalletReason::CorruptFileRestore), 500);
    EXPECT_EQ(data.haveMedal, 0);
    EXPECT_EQ(wallet.ledger().Net(), -12);
    EXPECT_EQ(wallet.Unaccounted(), 0);
}

TEST(Wallet, ACountChangedBehindItsBackShowsAsUnaccounted) {
    MyData data;
    Wallet wallet(data);
    wallet.Pay(WalletReason::Shot, 10);
    data.haveMedal += 7;
    // A new record holds 500: 497 held - (500 opening - 10 paid) = 7.
    EXPECT_EQ(wallet.Unaccounted(), 7);
    // A freshly loaded record starts the books again from what it holds.
    data.haveMedal = 4321;
    wallet.Open();
    EXPECT_EQ(wallet.openingBalance(), 4321);
    EXPECT_EQ(wallet.ledger().Net(), 0);
    EXPECT_EQ(wallet.Unaccounted(), 0);
}

TEST(Wallet, EveryReasonHasAReportName) {
    EXPECT_EQ(WalletReasonName(WalletReason::Shot), "shot");
    EXPECT_EQ(WalletReasonName(WalletReason::CorruptFileRestore), "corrupt_file_restore");
}

}  // namespace
}  // namespace medal

namespace medal::testing {
namespace {

TEST(WalletAtStart, ADamagedPlayerFileRestoredFromTheBackupIsBookedAsARestore) {
    TempFolder folder;
    folder.Write("settings.json", R"({"HaveMedal":1234})");
    folder.Write(SaveLoad::MY_DATA, "{");
    CoreFixture app(folder.path());
    // The unreadable player file brings up the error window in this frame; pressing its button
    // takes 1234 from settings.json, booked as 1234 - 500 = 734.
    app.StepFrames(1);
    ASSERT_EQ(app.Press("ErrorWindow/Panel/StartButton").reason, "");
    const Wallet& wallet = app.save().wallet;
    EXPECT_EQ(wallet.openingBalance(), 500);
    EXPECT_EQ(wallet.ledger().Credited(WalletReason::CorruptFileRestore), 734);
    EXPECT_EQ(wallet.Unaccounted(), 0);
}

TEST(WalletAtStart, TheStoredCountIsWhereTheBooksStart) {
    TempFolder folder;
    MyData stored;
    stored.haveMedal = 4321;
    // A record stored without this flag reads as damaged.
    stored.loadFlag = true;
    folder.Write(SaveLoad::MY_DATA, WriteRecord(stored));
    CoreFixture app(folder.path());
    ASSERT_TRUE(app.StepUntil([&] { return app.save().allLoadFlag; }));
    EXPECT_EQ(app.save().wallet.openingBalance(), 4321);
    EXPECT_EQ(app.save().wallet.Unaccounted(), 0);
}

}  // namespace
}  // namespace medal::testing
