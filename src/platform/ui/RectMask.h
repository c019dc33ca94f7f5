#pragma once
#include "platform/Component.h"

namespace medal {

// Clips everything below its object to the object's rectangle, for drawing and for touches: the
// viewport of a scroll view.
class RectMask : public Component {};

}  // namespace medal
