#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace medal {

class ToggleGroup;

// An on/off control. `graphic` (the check mark) shows while it is on.
class Toggle : public Selectable {
public:
    Graphic* graphic = nullptr;
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Reports the change through onValueChanged unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    ToggleGroup* group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    void OnClick() override;
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowState();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace medal
