#pragma once
#include "Bus.h"
#include "core/SoundCode.h"

namespace medal::soundgen {

// Renders one sound effect at `rate`, designed from what it marks in the game.
Bus RenderEffect(SE_Code code, double rate);

}  // namespace medal::soundgen
