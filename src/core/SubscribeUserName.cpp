/*
 * Runs the name prompt as a routine that waits on isSubscribe. StartSubscribe sets the flag and
 * starts the show animation; OK and cancel both go through Close, and the end of the closing
 * animation clears the flag.
 */
#include "core/SubscribeUserName.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

Routine<> SubscribeUserName::StartSubscribe() {
    // Must be set before the wait, which would otherwise end at once.
    isSubscribe = true;
    mainWindow->Restart(WindowAnimation::kShow);
    co_await WaitWhile([this] { return isSubscribe; });
}

void SubscribeUserName::ShowWindowCompleted() {
    inputField->interactable = true;
    cancelButton->interactable = true;
}

void SubscribeUserName::TextChanged() {
    // Typing cannot reach a closing window, but a text set from outside would.
    if (!inputField->interactable) return;
    okButton->interactable = !inputField->text().empty();
}

void SubscribeUserName::OK_ButtonPush() {
    SaveLoad::I()->mydata.userName = inputField->text();
    Close();
}

// Leaves the user name unchanged, so StartSetting goes on to the title without one.
void SubscribeUserName::CancelButtonPush() { Close(); }

void SubscribeUserName::Close() {
    inputField->Blur();
    inputField->interactable = false;
    okButton->interactable = false;
    cancelButton->interactable = false;
    mainWindow->Restart(WindowAnimation::kClose);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void SubscribeUserName::CloseWindowCompleted() { isSubscribe = false; }

}  // namespace medal
