#pragma once
#include <array>

namespace medal {

// The row (0 to 2, 0 at the bottom) a pay line takes in each of the five columns.
using PayLine = std::array<int, 5>;

}  // namespace medal
