#pragma once
#include "platform/Component.h"

namespace medal {

class Button;
class InputField;
class WindowAnimation;

// The window that asks a new player for the name shown in the rankings. Its controls stay off
// while it opens and closes; OK takes any name that is not empty.
class SubscribeUserName : public Component {
public:
    InputField* inputField = nullptr;
    Button* okButton = nullptr;
    Button* cancelButton = nullptr;
    WindowAnimation* mainWindow = nullptr;  // on the child "MainWindow": its "SHOW" and "CLOSE"
    bool isSubscribe = false;

    // Shows the window and ends once it has closed again.
    Routine<> StartSubscribe();
    void ShowWindowCompleted();
    void CloseWindowCompleted();
    void OK_ButtonPush();
    void CancelButtonPush();
    void TextChanged();

private:
    void Close();
};

}  // namespace medal
