#pragma once
#include <string_view>

#include "platform/Component.h"

namespace medal {

class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class WindowAnimation;

// The help window of a side game, on the menu's window conventions: its prepared "SHOW" and
// "CLOSE" animations play on the child "MainWindow", and the window's controls come alive only
// once it stands open.
class SubGameHelp : public Component {
public:
    Image* filterImage = nullptr;
    Button* closeButton = nullptr;
    ScrollRect* scrollRect = nullptr;
    WindowAnimation* mainWindow = nullptr;  // on the child "MainWindow"

    void ShowWindow();
    void ShowWindowCompleted();
    void CloseButtonPush();
    void CloseWindowCompleted();

    // Builds the window on a side game's canvas, closed, with its title, a scroll view whose
    // content (`contentHeight` tall) the game fills with its rules, and the close button.
    static SubGameHelp& Build(GameObject& canvas, std::string_view title, float contentHeight);
    RectTransform* content() const;
};

}  // namespace medal
