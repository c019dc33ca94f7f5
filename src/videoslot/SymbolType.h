#pragma once

namespace medal {

// The video slot's symbols, in pay-table order; the value indexes the weights, the pay table and
// the pictures.
enum class SymbolType : int {
    none = -1,
    cherry = 0,
    lemon = 1,
    plum = 2,
    watermelon = 3,
    bell = 4,
    bar = 5,
    seven = 6,
    diamond = 7,
    wild = 8,
    scatter = 9,
};

inline constexpr int SYMBOL_TYPE_COUNT = 10;

constexpr int Index(SymbolType type) { return static_cast<int>(type); }

}  // namespace medal
