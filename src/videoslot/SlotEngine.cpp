/*
 * Keeps the grid of symbols and applies the slot's steps to it, one call at a time. A spin clears
 * the window, fills the rows above and lets them fall; then HitLineCheck marks winning cells and
 * stores the winning lines. GetWinValue and DeleteHits work on what that last check left behind,
 * so they must follow it before the grid changes. Filling, falling and checking repeat until a
 * check finds no line.
 */
#include "videoslot/SlotEngine.h"

#include <algorithm>

#include "videoslot/LineRules.h"
#include "videoslot/SlotRandom.h"

namespace medal {

// The random source and the lines are referenced, not copied, so both must outlive the engine. A
// line gives at most one hit, so the reserved list does not grow during a check.
SlotEngine::SlotEngine(SlotRandom& random, std::span<const PayLine> lines) : random_(random), lines_(lines) {
    hitLineList_.reserve(lines.size());
}

int SlotEngine::Choose(std::span<const float> weights, float unit) {
    float sum = 0.0f;
    for (float w : weights) sum += w;
    // With weights summing to 100 and a unit of 0.5, r starts at 50; 16, 16 and 12 come off, and
    // the remaining 6 is below 12, giving index 3. A unit of 1 can pass every weight, which the
    // final return catches.
    float r = sum * unit;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return static_cast<int>(i);
        r -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

SlotEngine::Cell SlotEngine::Draw(std::span<const float> weights) {
    Cell cell;
    cell.picture = static_cast<SymbolType>(Choose(weights, random_.Value()));
    cell.type = cell.picture == wildSymbol ? SymbolType::wild : cell.picture;
    return cell;
}

std::vector<SlotEngine::CellPos> SlotEngine::Fill(int fromRow, int toRow, std::span<const float> weights) {
    std::vector<CellPos> filled;
    for (int y = fromRow; y <= toRow; ++y) {
        for (int x = 0; x < SlotTables::COLUMNS; ++x) {
            // An occupied cell uses up no draw, so the same stream gives the same grid only if the
            // fills come in the same order.
            if (!grid_[y][x].empty()) continue;
            grid_[y][x] = Draw(weights);
            filled.push_back({x, y});
        }
    }
    return filled;
}

void SlotEngine::Clear(int fromRow, int toRow) {
    for (int y = fromRow; y <= toRow; ++y) grid_[y].fill(Cell{});
}

std::vector<SlotEngine::Move> SlotEngine::Fall() {
    std::vector<Move> moves;
    for (int x = 0; x < SlotTables::COLUMNS; ++x) {
        for (int y = 1; y < SlotTables::ROWS; ++y) {
            if (grid_[y][x].empty()) continue;
            int gaps = 0;
            // Lower tiles have already dropped, so the empty cells counted here lie directly under
            // this tile. With tiles in rows 0, 3 and 4, row 3 moves to 1, then row 4 to 2.
            for (int below = 0; below < y; ++below) gaps += grid_[below][x].empty() ? 1 : 0;
            if (gaps == 0) continue;
            grid_[y - gaps][x] = grid_[y][x];
            grid_[y][x] = Cell{};
            moves.push_back({x, y, y - gaps});
        }
    }
    return moves;
}

const std::vector<HitLine>& SlotEngine::HitLineCheck() {
    hitLineList_.clear();
    for (auto& row : grid_) {
        for (Cell& cell : row) cell.hitFlag = false;
    }
    for (std::size_t n = 0; n < lines_.size(); ++n) {
        const PayLine& line = lines_[n];
        LineRules::Symbols symbols;
        for (int c = 0; c < SlotTables::COLUMNS; ++c) symbols[c] = grid_[line[c]][c].type;
        const auto hit = LineRules::Read(symbols, static_cast<int>(n));
        if (!hit) continue;
        hitLineList_.push_back(*hit);
        // A cell crossed by two winning lines is marked once and deleted once, though both lines
        // pay.
        for (int c = 0; c <= hit->matchCount; ++c) grid_[line[c]][c].hitFlag = true;
    }
    return hitLineList_;
}

int SlotEngine::GetWinValue(int betLV) const {
    int perLevel = 0;
    for (const HitLine& hit : hitLineList_) perLevel += LineRules::Pay(hit);
    return perLevel * betLV;
}

std::vector<SlotEngine::CellPos> SlotEngine::DeleteHits() {
    std::vector<CellPos> deleted;
    for (int x = 0; x < SlotTables::COLUMNS; ++x) {
        for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
            if (!grid_[y][x].hitFlag) continue;
            grid_[y][x] = Cell{};
            deleted.push_back({x, y});
        }
    }
    return deleted;
}

int SlotEngine::CountScatters() const {
    int n = 0;
    for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
        for (const Cell& cell : grid_[y]) n += cell.type == SymbolType::scatter ? 1 : 0;
    }
    return n;
}

int SlotEngine::FreeSpinsFor(int scatters, bool friday) {
    if (scatters < 3) return 0;
    // Three scatters give 5 spins, four give 7 and five give 9; on a Friday three give 10.
    return 2 * scatters - 1 + (friday ? SlotTables::FRIDAY_EXTRA_SPINS : 0);
}

int SlotEngine::AddCapped(int total, int win) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(total) + win, SlotTables::MAX_WIN));
}

}  // namespace medal
