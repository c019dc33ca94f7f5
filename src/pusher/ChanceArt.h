#pragma once
#include <array>

#include "platform/Bitmap.h"
#include "platform/Component.h"

namespace medal {

// The pictures of the table's chances, drawn in code and kept for as long as the scene lives:
// one medal face per stock level, a lamp lit and unlit, and a ticket per kind of direct jackpot chance.
class ChanceArt : public Component {
public:
    ChanceArt();

    std::array<Bitmap, 5> stockLevels;  // level 1 to 5
    Bitmap lamp;                        // a round lamp, white, to be tinted
    Bitmap lampOff;                     // the same lamp unlit: a dim disc with a lighter rim
    std::array<Bitmap, 3> tickets;      // a rounded ticket per kind: JPC, SJPC, PMJPC
};

}  // namespace medal
