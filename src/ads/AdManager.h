#pragma once
#include "platform/Singleton.h"

namespace medal {

// The banner and the interstitial. The desktop has no ad network: `Start` shows no banner and
// `ShowInterstitial` shows nothing, as on every platform but Android. The requests are counted,
// so the places that ask for an interstitial can be seen asking.
class AdManager : public Singleton<AdManager> {
public:
    int interstitialRequests = 0;  // ShowInterstitial calls in this run of the app

    void ShowInterstitial();
};

}  // namespace medal
