#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace medal {

class RankingBoard;
class RankingUploader;
class Text;

// A stand-in side game for the ranking windows while the real ones are being built: each play
// draws a video-slot result (bet level and total win), shows it and, as a director does at its
// game end, uploads it when it reaches the threshold and the player has a name.
class RankingLabGame : public Component {
public:
    static constexpr std::int64_t kUploadOdds = 10;  // a win of ten times the bet or more is uploaded

    RankingUploader* rankingUploader = nullptr;
    RankingBoard* rankingBoard = nullptr;
    Text* resultText = nullptr;
    std::int64_t betLV = 1;
    std::int64_t totalWin = 0;
    bool gameFlag = false;  // from the play button until the upload window has closed
    int uploads = 0;        // games that started an upload

    void PlayButtonPush();

private:
    Routine<> GameEnd();
};

}  // namespace medal
