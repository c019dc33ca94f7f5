/*
 * Keeps one borrowed pointer to the current video service, null until set.
 */
#include "ads/RewardedVideo.h"

namespace medal {

namespace {
RewardedVideo* current = nullptr;
}  // namespace

RewardedVideo* RewardedVideo::Current() { return current; }

void RewardedVideo::SetCurrent(RewardedVideo* service) { current = service; }

}  // namespace medal
