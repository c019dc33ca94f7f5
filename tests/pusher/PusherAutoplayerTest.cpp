#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "core/WalletReason.h"
#include "frontend/MenuBanner.h"
#include "platform/Input.h"
#include "pusher/PrizeSource.h"
#include "pusher/PusherAutoplayer.h"

namespace medal {
namespace {

using testing::SaveFolder;
using testing::TableFixture;

TEST(PusherAutoplay, AnAlmostEmptyWalletIsToppedUpThroughTheMenuBanner) {
    SaveFolder folder;
    TableFixture table(folder.path());
    table.main().eventFlag = true;  // only the wallet matters here
    PusherAutoplayer player;
    for (int frame = 0; frame < 60; ++frame) {
        player.Frame();
        table.StepFrames(1);
    }
    table.save().wallet.SetBalance(WalletReason::TopUp, 3);
    for (int frame = 0; frame < 90; ++frame) {
        player.Frame();
        table.StepFrames(1);
    }
    Input::SetPointer(false, Input::pointerPosition());
    nlohmann::json report;
    player.Report(report);
    EXPECT_EQ(report["topups"], 1);
    EXPECT_GE(table.save().mydata.HaveMedal(), MenuBanner::TOP_UP_MEDALS - 60);
    EXPECT_EQ(report["wallet_unaccounted"], 0);
}

// Prizes owed from two sources while the table is played: the shares add up to the wallet's
// return, each source's share is its medals over the medals shot, and what the hopper has not
// poured yet is taken off as still owed.
TEST(PusherAutoplay, TheReturnSplitsIntoSharesThatAddUpToIt) {
    SaveFolder folder;
    TableFixture table(folder.path());
    table.main().eventFlag = true;  // no slot spin or chance adds prizes of its own
    table.main().OweMedals(PrizeSource::Slot, 60);
    table.main().OweMedals(PrizeSource::Clun, 900);  // more than 40 s of pouring
    PusherAutoplayer player;
    for (int frame = 0; frame < 40 * 30; ++frame) {
        player.Frame();
        table.StepFrames(1);
    }
    Input::SetPointer(false, Input::pointerPosition());
    nlohmann::json report;
    player.Report(report);
    const double shot = report["medals_shot"].get<double>();
    ASSERT_GT(shot, 50) << report.dump();
    const nlohmann::json& shares = report["return_by_source"];
    double sum = 0.0;
    for (const auto& [name, share] : shares.items()) sum += share.get<double>();
    EXPECT_NEAR(sum, report["return"].get<double>(), 1e-9) << shares.dump();
    EXPECT_NEAR(shares["slot"].get<double>(), 60 / shot, 1e-9);
    EXPECT_NEAR(shares["clun"].get<double>(), 900 / shot, 1e-9);
    const int owed = table.pusherData().medalPayout;
    EXPECT_GT(owed, 0);
    EXPECT_NEAR(shares["still_owed"].get<double>(), -owed / shot, 1e-9);
    EXPECT_EQ(shares["gold_jp"].get<double>(), 0.0);
}

}  // namespace
}  // namespace medal
