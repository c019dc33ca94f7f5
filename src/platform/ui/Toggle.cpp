/*
 * Holds an on/off state and keeps the check mark and the group in step with it. Clicks and code
 * both change it through SetIsOn.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"

namespace medal {

void Toggle::Awake() {
    Selectable::Awake();
    ShowState();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        // Joining while already on turns the other members off.
        if (isOn_) group_->TurnedOn(*this);
    }
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    // The others switch off, and report it, before this toggle reports being on.
    if (on && group_) group_->TurnedOn(*this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::ShowState() {
    if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::OnClick() {
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

}  // namespace medal
