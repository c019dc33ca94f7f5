#include "pusher/ShotMedal.h"

#include <algorithm>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/MenuBanner.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "pusher/AutoEntry.h"
#include "pusher/ObjectPooling.h"
#include "pusher/PusherMain.h"

namespace medal {

namespace {
// The pause menu stops the launcher: neither a held press nor auto entry shoots while it is open.
bool MenuOpen() {
    const MenuBanner* menu = MenuBanner::I();
    return menu && menu->menuFlag;
}
}  // namespace

void ShotMedal::PointerDown() {
    frame = 1.0f;  // the first medal leaves at once
    downFlag = true;
}

void ShotMedal::PointerUp() { downFlag = false; }

void ShotMedal::OnDisable() {
    // Its routines stop with it; a burst cut short this way must not block the next one.
    isAutoEntry = false;
    downFlag = false;
}

void ShotMedal::Update() {
    Shot();
    const AutoEntry* autoEntry = AutoEntry::I();
    shotMedalArea->raycastTarget = !pusherMain->lotteryFlag && !autoEntry->entryOptionFlag;
}

bool ShotMedal::CanPay() const {
    const SaveLoad& save = *SaveLoad::I();
    return save.wallet.CanPay(save.optionData.pusherGameRate);
}

void ShotMedal::Shot() {
    if (MenuOpen()) return;
    if (downFlag && !pusherMain->lotteryFlag) {
        frame = std::min(frame + Time::deltaTime(), 1.0f);
        if (CanPay() && frame > SHOT_INTERVAL) {
            const Vec2 pointer = Input::pointerPosition();
            mousePosition.x = pointer.x;
            mousePosition.y = pointer.y;
            const Vec3 aim = mainCamera->ScreenToWorldPoint(mousePosition);
            Launch(std::clamp(aim.x, -MAX_SIDE, MAX_SIDE));
            frame = 0.0f;
        }
    }
    TryAutoEntry();
}

void ShotMedal::TryAutoEntry() {
    AutoEntry& autoEntry = *AutoEntry::I();
    const PusherData& pusher = SaveLoad::I()->pusherData;
    if (!autoEntry.autoEntryFlag || autoEntry.entryOptionFlag || pusherMain->lotteryFlag || isAutoEntry) return;
    if (pusher.pusherPos <= AUTO_ENTRY_PHASE || !CanPay() || pusher.medalPayout > 0 || pusher.jpFlag) return;
    // Set before the routine starts, since the routine clears it at its end; it also keeps two
    // bursts from sharing the member counter i.
    isAutoEntry = true;
    StartRoutine(AutoEntryMedal(autoEntry.entryValue));
}

Routine<> ShotMedal::AutoEntryMedal(int entryValue) {
    AutoEntry& autoEntry = *AutoEntry::I();
    for (i = 0; i < entryValue; ++i) {
        if (!CanPay()) break;
        const float x = autoEntry.entryType == AutoEntry::EntryType::Random ? Random::Range(-MAX_SIDE, MAX_SIDE)
                                                                          : EquallyX(entryValue, i);
        Launch(x);
        co_await autoEntry.entryWait;
        if (pusherMain->lotteryFlag) break;
        // A burst that the menu interrupts waits for it to close.
        co_await WaitWhile(MenuOpen);
    }
    isAutoEntry = false;
}

// Evenly spread launches for each burst size; eight do not end on the far side.
float ShotMedal::EquallyX(int entryValue, int index) {
    // For four medals, indexes 0 to 3 give -0.36, -0.12, 0.12 and 0.36.
    const float k = static_cast<float>(index);
    switch (entryValue) {
        case 2: return 0.24f * k - 0.12f;
        case 4: return 0.24f * k - 0.36f;
        case 6: return 0.24f * k - 0.6f;
        case 8: return 0.16f * k - 0.6f;
        default: return 0.12f * k - 0.54f;
    }
}

void ShotMedal::Launch(float sideways) {
    SaveLoad& save = *SaveLoad::I();
    // Paid before the medal exists: a shot the wallet cannot pay never reaches the table.
    if (!save.wallet.Pay(WalletReason::Shot, save.optionData.pusherGameRate)) return;
    throwPow.x = sideways;
    Rigidbody& medal = ObjectPooling::I()->CreateMedal(transform().position(), kIdentityRotation);
    medal.AddForce(throwPow, ForceMode::VelocityChange);
    SoundManager::I()->SE_Play(SE_Code::メダル発射, 0.75f);
    ++pusherMain->ledger.medalsShot;
    if (++shotCount > SHOTS_PER_SILVER - 1) {
        shotCount = 0;
        if (save.pusherData.silverJP < SILVER_MAX) ++save.pusherData.silverJP;
    }
}

}  // namespace medal
