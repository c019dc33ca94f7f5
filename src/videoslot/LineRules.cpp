/*
 * Reads a line as a run from the left column and prices it from the pay table. matchCount holds
 * the index of the last matching column, not a length, so 2 to 4 mean three to five in a row and
 * Pay adds one before the lookup. A scatter ends a run and cannot start one.
 */
#include "videoslot/LineRules.h"

#include "videoslot/SlotTables.h"

namespace medal {

namespace {
constexpr SymbolType kWild = SymbolType::wild;
constexpr SymbolType kScatter = SymbolType::scatter;
}  // namespace

std::optional<HitLine> LineRules::Read(const Symbols& symbols, int lineNo) {
    const SymbolType first = symbols[0];
    if (first == kScatter) return std::nullopt;
    HitLine hit{first, lineNo, 0};
    SymbolType running = first;
    for (int c = 1; c < 5; ++c) {
        const SymbolType t = symbols[c];
        if (t == kScatter) break;
        if (running == kWild && t != kWild) {
            // Every column before c was wild: the run turns into t, unless the wilds already
            // pay at least what the longer run of t could.
            if (c == 3) {
                const int threeWilds = SlotTables::Pay(kWild, 3);
                const bool fiveOfT = symbols[4] == t;
                if (threeWilds >= SlotTables::Pay(t, 4) && (!fiveOfT || threeWilds >= SlotTables::Pay(t, 5))) break;
            } else if (c == 4) {
                // Four wilds pay 200. A bar in the last column makes five bars for 300 and wins
                // out; a bell would make 100, so the line stays four wilds.
                if (SlotTables::Pay(kWild, 4) >= SlotTables::Pay(t, 5)) break;
                hit.hitType = t;
                hit.matchCount = 4;
                return hit;
            }
            // With c at 1 or 2 the wilds pay nothing yet, so the run takes t's type without
            // comparing pays.
            hit.hitType = t;
            running = t;
        } else if (running != kWild && t != running && t != kWild) {
            break;
        }
        hit.matchCount = c;
    }
    if (hit.matchCount < 2) return std::nullopt;
    return hit;
}

int LineRules::Pay(const HitLine& line) {
    if (line.matchCount < 2) return 0;
    return SlotTables::Pay(line.hitType, line.matchCount + 1);
}

}  // namespace medal
