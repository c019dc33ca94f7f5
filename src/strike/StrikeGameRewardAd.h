#pragma once
#include <string>

#include "ads/GameRewardOffer.h"

namespace medal {

// The strike game's rewarded offer: after a rewarded video watched to its end, the next 7 games
// start with one extra ball.
class StrikeGameRewardAd : public GameRewardOffer {
public:
    static constexpr int REWARD_GAMES = 7;

    StrikeGameRewardAd() : GameRewardOffer(rewardCount, REWARD_GAMES) {}

    static int RewardCount() { return rewardCount; }
    static void ResetRewardCount() { rewardCount = 0; }

private:
    std::string CountText(int gamesLeft) const override;

    static inline int rewardCount = 0;
};

}  // namespace medal
