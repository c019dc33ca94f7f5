#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TableFixture.h"
#include "core/WalletReason.h"
#include "frontend/MenuBanner.h"
#include "platform/Input.h"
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

}  // namespace
}  // namespace medal
