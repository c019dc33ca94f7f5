#pragma once
#include <array>
#include <span>
#include <vector>

#include "videoslot/HitLine.h"
#include "videoslot/PayLine.h"
#include "videoslot/SlotTables.h"

namespace medal {

class SlotRandom;

// The video slot's rules without pictures or tweens: the grid of symbols, the weighted draw and
// the extra wild, the fall into gaps, the line check, the pays and the scatter count. The scene
// mirrors every step with its tiles; the simulation plays whole games on it.
class SlotEngine {
public:
    struct Cell {
        SymbolType type = SymbolType::none;     // none: the cell is empty
        SymbolType picture = SymbolType::none;  // what the tile shows: the drawn symbol
        bool hitFlag = false;
        bool empty() const { return type == SymbolType::none; }
        bool extraWild() const { return type == SymbolType::wild && picture != SymbolType::wild; }
    };
    struct CellPos {
        int x = 0;
        int y = 0;
        bool operator==(const CellPos&) const = default;
    };
    struct Move {
        int x = 0;
        int fromY = 0;
        int toY = 0;
        bool operator==(const Move&) const = default;
    };
    using Grid = std::array<std::array<Cell, SlotTables::COLUMNS>, SlotTables::ROWS>;  // [row][column]

    SlotEngine(SlotRandom& random, std::span<const PayLine> lines);

    // The extra wild of the running free spins (none outside them): new tiles of this symbol
    // count as wild and keep their own picture.
    SymbolType wildSymbol = SymbolType::none;

    // The weighted draw: an index into `weights`, the last one when the walk runs off the end.
    static int Choose(std::span<const float> weights, float unit);
    // One new tile drawn with `weights`, the extra wild applied.
    Cell Draw(std::span<const float> weights);

    // Fills every empty cell of rows `fromRow` to `toRow`, row by row from the bottom, each row
    // left to right; returns the cells filled in that order.
    std::vector<CellPos> Fill(int fromRow, int toRow, std::span<const float> weights);
    // Empties rows `fromRow` to `toRow` (the window at a spin's start, the rows above it at the
    // start and end of free spins).
    void Clear(int fromRow, int toRow);
    // Lets every tile drop into the empty cells below it, columns left to right, each bottom to
    // top; returns the moves in that order.
    std::vector<Move> Fall();
    // Reads every pay line over the window, marks the tiles of winning lines and returns them.
    const std::vector<HitLine>& HitLineCheck();
    // The win of the last check in medals.
    int GetWinValue(int betLV) const;
    // Empties the marked cells of the window; returns them, columns left to right, bottom up.
    std::vector<CellPos> DeleteHits();
    int CountScatters() const;
    // Free spins won with `scatters` in view: 2n - 1, five more on a Friday; none below three.
    static int FreeSpinsFor(int scatters, bool friday);
    // Adds a win to a total, which stops at MAX_WIN.
    static int AddCapped(int total, int win);

    const Grid& grid() const { return grid_; }
    Grid& grid() { return grid_; }
    const Cell& at(int x, int y) const { return grid_[y][x]; }
    const std::vector<HitLine>& hitLineList() const { return hitLineList_; }
    std::span<const PayLine> lines() const { return lines_; }

private:
    SlotRandom& random_;
    std::span<const PayLine> lines_;
    Grid grid_{};
    std::vector<HitLine> hitLineList_;
};

}  // namespace medal
