#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"

namespace medal {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
struct MyData;

// The scrollable my-data window of the menu: the player's play time, wallet, name, jackpot
// counts and records, taken from MyData when the window opens.
class MyDataManager : public Component {
public:
    Image* filterImage = nullptr;
    Button* closeButton = nullptr;
    GameObject* windowRectTF = nullptr;
    RectTransform* contentRectTF = nullptr;
    ScrollRect* scrollRect = nullptr;

    // "001時間 02分 05秒" for 3725 seconds.
    static std::string PlayTimeText(int playTime);
    // The text of each row, in the order of the window, with its path under the content.
    struct Row {
        const char* path;
        std::string value;
    };
    static std::vector<Row> Rows(const MyData& data);

    void ShowMyDataWindow();
    void CloseButtonPush();
};

}  // namespace medal
