/*
 * Builds the two-line label for the remaining games with an extra ball.
 */
#include "strike/StrikeGameRewardAd.h"

#include <string>

namespace medal {

std::string StrikeGameRewardAd::CountText(int gamesLeft) const {
    return "あと" + std::to_string(gamesLeft) + "ゲーム\nボール+1球!";
}

}  // namespace medal
