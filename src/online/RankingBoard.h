#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "online/RankingType.h"
#include "platform/Component.h"
#include "platform/RoutineScheduler.h"

namespace medal {

class Button;
class CanvasGroup;
class GameObject;
class Image;
class ScrollRect;
class Text;
class WindowAnimation;

// The window of one side game's top 50 of this month or the last, with the player's own row
// lit. Other players' names and dates are shown as plain text, clipped to their row.
class RankingBoard : public Component {
public:
    static constexpr int kRows = 50;
    float stepTimeoutSeconds = 15.0f;  // each online step that has not answered by then fails

    // One row object "Node (i)" of the scroll content: its back and its six texts.
    struct Row {
        Image* back = nullptr;
        Text* name = nullptr;
        Text* odds = nullptr;
        Text* win = nullptr;
        Text* date = nullptr;
        Text* bet = nullptr;
        Text* rank = nullptr;
    };

    // The shown board, best first.
    std::vector<std::int64_t> winList;
    std::vector<std::int64_t> betList;
    std::vector<float> oddsList;
    std::vector<std::string> idList;
    std::vector<std::string> nameList;
    std::vector<std::string> timeDateList;

    GameObject* contentRectTF = nullptr;
    std::vector<Row> rows;  // the kRows rows of contentRectTF, in order
    CanvasGroup* maskGroup = nullptr;
    ScrollRect* scrollRect = nullptr;
    Image* filterImage = nullptr;
    Button* retryButton = nullptr;
    Button* closeButton = nullptr;
    Button* monthButton = nullptr;
    Text* monthButtonText = nullptr;
    Text* messageText = nullptr;
    WindowAnimation* mainWindow = nullptr;  // the "SHOW" and "CLOSE" clips of the child "MainWindow"
    RankingType type = RankingType::STRIKEGAME;
    MonthType monthType = MonthType::ThisMonth;

    void ShowWindow();
    void ShowWindowCompleted();
    void CloseWindowCompleted();
    void RetryButtonPush();
    void CloseButtonPush();
    void MonthButtonPush();
    void MonthButtonEnabled();
    void RankTextUpdate();
    Routine<> DownLoadRankingData();

    // The ranking month shown for `monthType` when the network date is `year`/`month`.
    static std::pair<int, int> MonthShown(MonthType monthType, int year, int month);
    // The odds as the row shows them for `type`.
    static std::string OddsText(RankingType type, float odds);

private:
    void DownLoadCompleted();
    void DownLoadFailed(ResultType type);
    void SetMonthLabel();
    void SetButtons(bool interactable);

    RoutineHandle monthButtonTimer_{};
};

}  // namespace medal
