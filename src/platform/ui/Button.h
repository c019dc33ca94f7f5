#pragma once
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace medal {

// A pressable control: onClick runs when a press is released over it.
class Button : public Selectable {
public:
    UiEvent<> onClick;

    void OnClick() override { onClick.Invoke(); }
};

}  // namespace medal
