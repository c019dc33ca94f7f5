#pragma once

namespace medal {

// The kinds of jackpot; saved as their integer values.
enum class JPType { Gold = 0, Silver = 1, Super = 2, Premium = 3, Bingo = 4, Orvel = 5 };

}  // namespace medal
