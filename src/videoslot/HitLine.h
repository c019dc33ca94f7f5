#pragma once
#include "videoslot/SymbolType.h"

namespace medal {

// One winning pay line of the last line check.
struct HitLine {
    SymbolType hitType = SymbolType::none;  // the symbol the line pays for
    int lineNo = 0;                         // index into the pay lines
    int matchCount = 0;                     // column of the last matching tile: 2, 3 or 4

    bool operator==(const HitLine&) const = default;
};

}  // namespace medal
