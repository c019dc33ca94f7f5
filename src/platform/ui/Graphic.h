#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiDrawContext.h"
#include "platform/ui/UiPlacement.h"

namespace medal {

// Something on a canvas that draws and can catch the pointer: an Image or a Text. Disabling the
// component hides it and lets touches through.
class Graphic : public Component {
public:
    Color color{1.0f};
    bool raycastTarget = true;
    // Set by the control that uses this graphic as its face: pressed and disabled looks.
    Color stateTint{1.0f};

    virtual void Emit(const UiPlacement& placement, const UiDrawContext& context) = 0;
};

}  // namespace medal
