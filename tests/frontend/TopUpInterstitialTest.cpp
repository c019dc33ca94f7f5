/*
 * Makes six medal top-ups in the pusher scene and checks both effects: the interstitial requests
 * made so far and the credits booked in the wallet's ledger.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FrontFixture.h"
#include "ads/AdManager.h"
#include "core/SaveLoad.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

TEST(TopUp, TheFirstTopUpOfARunAndThenEveryFifthAskForAnInterstitialAndEachIsBooked) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    ASSERT_TRUE(app.ReachPusher());
    AdManager& ads = *AdManager::I();
    const int before = ads.interstitialRequests;
    std::vector<int> asked;
    for (int i = 0; i < 6; ++i) {
        // Paying down to exactly 10 medals makes every top-up credit the same 290.
        app.save().wallet.Pay(WalletReason::Shot, app.save().mydata.HaveMedal() - 10);
        app.StepFrames(1);
        ASSERT_TRUE(app.Press("ResetMedalButton")) << "top-up " << i + 1;
        asked.push_back(ads.interstitialRequests - before);
    }
    // The counts are cumulative: the first press asks, the next four do not, the sixth asks again.
    EXPECT_EQ(asked, (std::vector<int>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(app.save().wallet.ledger().Credited(WalletReason::TopUp), 6 * 290);
    EXPECT_EQ(app.save().wallet.Unaccounted(), 0);
}

}  // namespace
}  // namespace medal
