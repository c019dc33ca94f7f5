#pragma once
#include "platform/Math.h"

namespace medal {

// One character of a text after its tags are read: what to draw, how big (design units) and in
// which colour.
struct StyledChar {
    char32_t code = 0;
    float size = 0.0f;
    Color color{1.0f};
};

}  // namespace medal
