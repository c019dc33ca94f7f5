/*
 * Counts each interstitial request in a public field and shows nothing.
 */
#include "ads/AdManager.h"

namespace medal {

void AdManager::ShowInterstitial() { ++interstitialRequests; }

}  // namespace medal
