#pragma once
#include <array>
#include <optional>

#include "videoslot/HitLine.h"

namespace medal {

// How one pay line is read, left to right, with wilds standing in for others.
class LineRules {
public:
    using Symbols = std::array<SymbolType, 5>;

    // The win of one line, or nothing when it does not reach three in a row.
    static std::optional<HitLine> Read(const Symbols& symbols, int lineNo);
    // Medals per bet level the line pays (0 when it does not win).
    static int Pay(const HitLine& line);
};

}  // namespace medal
