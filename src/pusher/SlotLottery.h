#pragma once
#include "pusher/SlotReel.h"

namespace medal {

// The centre slot's draw of the three stop symbols, made before the reels move. Ranges written
// "0..11", "1..11" and "0..99" include their upper ends: with 11 left out, the treasure symbol
// could never come up on a reach, and the stated rates (a win on 0.4 x 517 / 12 % of the spins)
// only hold with all twelve symbols drawn.
class SlotLottery {
public:
    using PictureType = SlotReel::PictureType;

    struct Table {
        bool feverFlag = false;      // fever mode runs
        bool treasureFlag = false;   // a treasure chance runs: no second one is drawn
        int ballCount = 0;           // field balls on the table
        int ballValue = 2;           // fewer balls than this and the slot refills them
        float magnification = 1.0f;  // the edge-angle factor
    };

    struct Result {
        PictureType left = PictureType::Ball;
        PictureType middle = PictureType::Ball;
        PictureType right = PictureType::Ball;
        bool reach = false;  // left and right agree: the middle reel turns longer
        bool win() const { return left == middle && middle == right; }
    };

    static Result Draw(const Table& table);
    // The chance in percent that a reach on `s` is completed by the middle reel, before the
    // edge-angle factor.
    static float ReachPercent(PictureType s);

private:
    static Result FeverDraw(const Table& table);
    static Result ReachDraw(const Table& table);
    static Result MissDraw();
};

}  // namespace medal
