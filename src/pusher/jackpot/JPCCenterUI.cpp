/*
 * Shows the two jackpot pools on plates that trade place and size as the ring turns. Each frame
 * Update compares the depth of the gold and silver pockets and calls Move when the nearer one has
 * changed, with location remembering which plate is in front. OddsUpdate writes the amounts
 * separately.
 */
#include "pusher/jackpot/JPCCenterUI.h"

#include <string>

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPCTrigger.h"
#include "pusher/jackpot/JackpotLayout.h"

namespace medal {

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr Vec3 kLarge{1.0f, 1.0f, 1.0f};
constexpr Vec3 kSmall{0.5f, 0.5f, 1.0f};
constexpr Vec3 kLow{0.0f, -kJackpotScreen.plateShift, 0.0f};
constexpr Vec3 kHigh{0.0f, kJackpotScreen.plateShift, 0.0f};
}  // namespace

void JPCCenterUI::OddsUpdate() {
    // Copies the pools as they stand now; a later change, such as JPTrigger resetting a pool, does
    // not show until the next call.
    const PusherData& pusher = SaveLoad::I()->pusherData;
    goldValueText->SetText(std::to_string(pusher.goldJP));
    silverValueText->SetText(std::to_string(pusher.silverJP));
}

void JPCCenterUI::Move(const Vec3& goldPos, const Vec3& silverPos, const Vec3& goldScale, const Vec3& silverScale) {
    TweenManager& tweens = TweenManager::I();
    tweens.NewSequence().Append(tweens.LocalMove(*goldAnchor, goldPos, kMoveSeconds)).Join(tweens.Scale(*goldAnchor, goldScale, kMoveSeconds));
    tweens.NewSequence()
        .Append(tweens.LocalMove(*silverAnchor, silverPos, kMoveSeconds))
        .Join(tweens.Scale(*silverAnchor, silverScale, kMoveSeconds));
}

void JPCCenterUI::Update() {
    // The ring lies flat before the camera, so "lower" on the screen is nearer the front: the
    // pockets are compared along the view's depth.
    const float gold = jpcMain->jpcTriggers[0]->transform().position().z;
    const float silver = jpcMain->jpcTriggers[10]->transform().position().z;
    // The check on location starts the tweens once per swap instead of every frame. At equal depth
    // nothing moves.
    if (gold < silver && location == Location::Silver) {
        Move(kLow, kHigh, kLarge, kSmall);
        location = Location::Gold;
    } else if (gold > silver && location == Location::Gold) {
        Move(kHigh, kLow, kSmall, kLarge);
        location = Location::Silver;
    }
}

}  // namespace medal
