#pragma once
#include "platform/Component.h"
#include "platform/ui/UiDrawList.h"

namespace medal {

// A component that hands the renderer UI quads to draw over the 3D picture (the UI canvas is one).
// Sources draw in increasing drawOrder, equal orders in the order their objects were created,
// resident scene first; each list back to front.
class UiDrawSource : public Component {
public:
    // Called once per rendered frame, after every LateUpdate.
    virtual const UiDrawList& drawList() = 0;
    virtual int drawOrder() const { return 0; }
};

}  // namespace medal
