/*
 * Builds the three-line countdown caption with the number of games left.
 */
#include "videoslot/VS_RewardAd.h"

#include <string>

namespace medal {

std::string VS_RewardAd::CountText(int gamesLeft) const {
    return "スキャッター\n出現率UP!\nあと" + std::to_string(gamesLeft) + "ゲーム";
}

}  // namespace medal
