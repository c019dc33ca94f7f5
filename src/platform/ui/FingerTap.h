#pragma once
#include <string_view>

#include "platform/Math.h"

namespace medal {

// A scripted player's finger: taps a control by path over two frames, down on the first and up on
// the second, through the real pointer input, so the press goes through the same hit-testing as a
// player's.
class FingerTap {
public:
    // Puts the finger on the centre of the control at `path`; true on the frame it lifts. A control
    // that is missing or hidden is not tapped, and a tap it had begun is dropped.
    bool On(std::string_view path);
    // The same at a point of the canvas.
    bool At(Vec2 point);
    // No tap is half done.
    bool idle() const { return frame_ == 0; }

private:
    int frame_ = 0;
};

}  // namespace medal
