#pragma once
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace medal {

// How much of a filled image shows: gauges grow along one side.
enum class FillMethod { None, Horizontal, Vertical };

// A flat colour or a sprite tinted by the colour, filling the object's rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;   // 0..1 of the rectangle shown when filled
    bool fillFromEnd = false;  // grow from the right (or top) instead of the left (or bottom)

    void Emit(const UiPlacement& placement, const UiDrawContext& context) override;
};

}  // namespace medal
