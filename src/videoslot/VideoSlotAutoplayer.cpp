#include "videoslot/VideoSlotAutoplayer.h"

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/UiTestDriver.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_Symbol.h"

namespace medal {

namespace {
constexpr float kVanishingScale = 0.7f;  // a won tile this far shrunk is on its way out
constexpr int kBigWinFrames = 150;       // five seconds into a big win's count-up

VS_Main* Director() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<VS_Main>() : nullptr;
}
}  // namespace

void VideoSlotAutoplayer::CaptureMoments(const VS_Main& main) {
    if (!capture) return;
    bool falling = false;
    for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
        for (const VS_Symbol* tile : main.reelSymbols[y]) falling = falling || (tile && tile->moveFlag);
    }
    // Won tiles leave the grid as they start to shrink away.
    bool vanishing = false;
    for (const VS_Symbol* tile : main.symbols) {
        vanishing = vanishing || (tile->gameObject().activeSelf() && tile->moveFlag &&
                                  tile->transform().localScale.x < kVanishingScale);
    }
    if (falling && !vanishing && main.tally.games > 0) CaptureOnce("fall");
    if (vanishing) CaptureOnce("cascade");
    bigWinFrames_ = UiTestDriver::Shown("BigWinText") ? bigWinFrames_ + 1 : 0;
    if (bigWinFrames_ == kBigWinFrames) CaptureOnce("bigwin");
    if (main.freeSpinFlag && UiTestDriver::Shown("LineRenderer")) CaptureOnce("freespins");
    if (UiTestDriver::Shown("StartFreeSpinsButton")) CaptureOnce("award");
    if (UiTestDriver::Shown("EndFreeSpinsButton")) CaptureOnce("freespin-end");
}

void VideoSlotAutoplayer::Frame() {
    if (finger_.Busy()) return;
    VS_Main* main = Director();
    if (!main || FadeManager::I()->fadeFlag || !SaveLoad::I()->allLoadFlag) return;
    if (walletStart_ < 0) walletStart_ = SaveLoad::I()->wallet.Balance();
    CaptureMoments(*main);
    const auto press = [this](const char* path) { finger_.Tap(path); };
    if (UiTestDriver::Shown("StartFreeSpinsButton")) return press("StartFreeSpinsButton");
    if (UiTestDriver::Shown("EndFreeSpinsButton")) return press("EndFreeSpinsButton");
    if (main->gameFlag) return;
    if (!SaveLoad::I()->wallet.CanPay(SlotTables::Stake(main->betLV))) {
        // Out of medals: the menu banner's free top-up, as a player would take it.
        if (UiTestDriver::Shown("ResetMedalButton")) press("ResetMedalButton");
        return;
    }
    if (!UiTestDriver::Shown("AutoPlayButtonAnchor")) return press("AutoPlayButton");
    press("AutoPlay100Button");
}

void VideoSlotAutoplayer::Report(nlohmann::json& report) {
    VS_Main* main = Director();
    if (!main) return;
    main->tally.Write(report);
    const Wallet& wallet = SaveLoad::I()->wallet;
    report["wallet_start"] = walletStart_;
    report["wallet_end"] = wallet.Balance();
    report["wallet_unaccounted"] = wallet.Unaccounted();
    // The banner's top-ups the run took when it ran out, so start + wins - stakes + top-ups
    // gives the end (a game cut off by the end of the run has paid its stake, not its win).
    report["wallet_top_ups"] = wallet.ledger().Credited(WalletReason::TopUp) - wallet.ledger().Debited(WalletReason::TopUp);
    report["stakes_paid"] = wallet.ledger().Debited(WalletReason::SideGameStake);
    report["wins_paid"] = wallet.ledger().Credited(WalletReason::SideGameWin);
    report["pool_min_free"] = main->poolMinFree;
}

}  // namespace medal
