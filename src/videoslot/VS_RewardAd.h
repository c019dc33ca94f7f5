#pragma once
#include <string>

#include "ads/GameRewardOffer.h"

namespace medal {

// The video slot's rewarded offer: after a rewarded video watched to its end, scatters are drawn
// twice as often for the next 30 games.
class VS_RewardAd : public GameRewardOffer {
public:
    static constexpr int REWARD_GAMES = 30;

    VS_RewardAd() : GameRewardOffer(rewardCount, REWARD_GAMES) {}

    static int RewardCount() { return rewardCount; }
    static void ResetRewardCount() { rewardCount = 0; }

private:
    std::string CountText(int gamesLeft) const override;

    static inline int rewardCount = 0;
};

}  // namespace medal
