#pragma once
#include <cstdint>

namespace medal {

// How a looping tween starts its next loop: again from the start, or back the way it came.
enum class LoopType : std::uint8_t { Restart, Yoyo };

}  // namespace medal
