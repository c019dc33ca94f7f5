/*
 * Plays one drawn game per button press, from the draw through the shown result to the upload,
 * with gameFlag holding further presses off until the routine ends.
 */
#include "app/RankingLabGame.h"

#include "core/SaveLoad.h"
#include "online/RankingUploader.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
constexpr int kMaxBetLV = 500;
constexpr int kMaxWinPerBet = 400;  // in units of the bet
}  // namespace

void RankingLabGame::PlayButtonPush() {
    if (gameFlag) return;
    gameFlag = true;
    StartRoutine(GameEnd());
}

Routine<> RankingLabGame::GameEnd() {
    betLV = Random::Range(1, kMaxBetLV + 1);
    totalWin = betLV * 20 * Random::Range(0, kMaxWinPerBet + 1) + Random::Range(0, 20);
    resultText->SetText("BET " + std::to_string(betLV * 20) + "\nWIN " + std::to_string(totalWin));
    const SaveLoad* save = SaveLoad::I();
    const bool named = save && !save->mydata.userName.empty();
    // Integer division drops the remainder: at level 3 the bet is 60, so a win of 600 to 659 gives
    // 10 and qualifies, while 599 gives 9.
    if (named && totalWin / (betLV * 20) >= kUploadOdds) {
        ++uploads;
        rankingUploader->StartRoutine(rankingUploader->StartUploadData());
        co_await WaitWhile([this] { return rankingUploader->uploadFlg; });
    }
    gameFlag = false;
}

}  // namespace medal
