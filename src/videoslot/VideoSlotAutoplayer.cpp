#include "videoslot/VideoSlotAutoplayer.h"

#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "videoslot/VS_Main.h"

namespace medal {

namespace {
constexpr int kSettleFrames = 6;  // a window tween or a click settles before the next press

VS_Main* Director() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<VS_Main>() : nullptr;
}
}  // namespace

bool VideoSlotAutoplayer::Shown(const char* path) const {
    const GameObject* object = UiTestDriver::Find(path);
    return object && object->activeInHierarchy();
}

bool VideoSlotAutoplayer::Tap(const char* path) {
    GameObject* object = UiTestDriver::Find(path);
    if (!object || !object->activeInHierarchy()) {
        tapFrame_ = 0;
        return false;
    }
    const Vec2 centre = RectTransform::Placement(*object).canvasRect().center();
    Input::SetPointer(tapFrame_ == 0, centre);
    if (++tapFrame_ < 2) return false;
    tapFrame_ = 0;
    return true;
}

void VideoSlotAutoplayer::Frame() {
    if (pressing_) {
        if (Tap(pressing_) || tapFrame_ == 0) {
            pressing_ = nullptr;
            idleFrames_ = kSettleFrames;
        }
        return;
    }
    if (idleFrames_ > 0) {
        --idleFrames_;
        return;
    }
    VS_Main* main = Director();
    if (!main || FadeManager::I()->fadeFlag || !SaveLoad::I()->allLoadFlag) return;
    if (walletStart_ < 0) walletStart_ = SaveLoad::I()->wallet.Balance();
    const auto press = [this](const char* path) {
        pressing_ = path;
        Tap(path);
    };
    if (Shown("StartFreeSpinsButton")) return press("StartFreeSpinsButton");
    if (Shown("EndFreeSpinsButton")) return press("EndFreeSpinsButton");
    if (main->gameFlag) return;
    if (!SaveLoad::I()->wallet.CanPay(SlotTables::Stake(main->betLV))) {
        // Out of medals: the menu banner's free top-up, as a player would take it.
        if (Shown("ResetMedalButton")) press("ResetMedalButton");
        return;
    }
    if (!Shown("AutoPlayButtonAnchor")) return press("AutoPlayButton");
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
