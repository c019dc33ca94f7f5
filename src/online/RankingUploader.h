#pragma once
#include <functional>
#include <string>

#include "online/RankingType.h"
#include "platform/Component.h"

namespace medal {

class Button;
class Text;
class WindowAnimation;

// Puts a finished side game's result into this month's cloud ranking of that game, keeping the
// player's better entry, with a small window that says what happens and offers retry and cancel
// when a step fails. One per side-game scene.
//
// A director, after its game has ended, its records are saved and the result reaches the
// game's threshold (and a user name exists), runs
//     rankingUploader->StartRoutine(rankingUploader->StartUploadData());
//     co_await WaitWhile([this] { return rankingUploader->uploadFlg; });
// so the upload belongs to the uploader and outlives nothing it points at.
class RankingUploader : public Component {
public:
    // Each online step that has not answered after this many seconds fails, so the window
    // always offers retry.
    float stepTimeoutSeconds = 15.0f;

    // Reads the scene director's result at the moment of the upload (RankingScore::Strike,
    // ::Overcome or ::VideoSlot over the director's fields).
    std::function<RankingScore()> scoreSource;
    Text* messageText = nullptr;
    Text* errorMessageText = nullptr;
    Button* retryButton = nullptr;
    Button* cancelButton = nullptr;
    WindowAnimation* mainWindow = nullptr;  // the "SHOW" and "CLOSE" clips of the child "MainWindow"
    std::string rankingRef;                 // this month's ranking node of rankingType
    RankingType rankingType = RankingType::STRIKEGAME;
    bool uploadFlg = false;  // true from the start of an upload until its window has closed

    void Awake() override;

    Routine<> StartUploadData();
    // True when a user is signed in; shared with the ranking board.
    static Routine<bool> SignIn(float timeoutSeconds);
    Routine<MyDataInfo> CheckMyData(const RankingScore& score);
    Routine<> EndUploadData(float waitTime);
    void UploadCompleted();
    void UploadFailed(ResultType type);
    void RetryButtonPush();
    void CancelButtonPush();

    // "_<year>_<month>_/<game>": plain decimal year and month, no leading zeros.
    static std::string RankingPath(RankingType type, int year, int month);

private:
    void ShowButtons(bool shown);
};

}  // namespace medal
