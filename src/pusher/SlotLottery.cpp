/*
 * Decides the three stop symbols from the table state passed in, keeping nothing between draws.
 * Draw tries fever, ball refill, reach and miss in that order, and the first that applies settles
 * the result.
 */
#include "pusher/SlotLottery.h"

#include "platform/Random.h"

namespace medal {

namespace {
using P = SlotReel::PictureType;

constexpr float kReachPercent = 40.0f;  // of the spins outside fever mode, not scaled
constexpr float kFeverWinPercent = 95.0f;  // scaled by the edge-angle factor

// Wraps at the end: symbol 11 is followed by 0.
P Next(P s) { return static_cast<P>((static_cast<int>(s) + 1) % SlotReel::SYMBOLS); }

SlotLottery::Result Three(P s) { return {s, s, s, true}; }

P OneOf(P a, P b, P c, P d) {
    const P four[] = {a, b, c, d};
    return four[Random::Range(0, 4)];
}
}  // namespace

// The twelve rates sum to 517, so at factor 1 a reach completes about 43% of the time.
float SlotLottery::ReachPercent(PictureType s) {
    switch (s) {
        case P::Ball: return 90.0f;
        case P::Two: case P::Four: case P::Six: case P::Eight: return 60.0f;
        case P::One: case P::Three: case P::Five: case P::Nine: return 40.0f;
        case P::Seven: return 7.0f;
        case P::Direct: return 5.0f;
        case P::Treasure: return 15.0f;
    }
    return 0.0f;
}

SlotLottery::Result SlotLottery::Draw(const Table& table) {
    if (table.feverFlag) return FeverDraw(table);
    // The table is refilled with balls before anything else can win.
    if (table.ballCount < table.ballValue) return Three(P::Ball);
    if (Random::Percent(kReachPercent)) return ReachDraw(table);
    return MissDraw();
}

SlotLottery::Result SlotLottery::FeverDraw(const Table& table) {
    if (!Random::Percent(table.magnification * kFeverWinPercent)) return MissDraw();
    // The bands give 10% to each number symbol from One to Nine except Seven, 12% to balls, 3% to
    // Direct and 5% to the treasure; an empty table overrides them all with balls.
    const int d = Random::Range(0, 100);
    if (table.ballCount <= 0) return Three(P::Ball);
    if (d < 40) return Three(OneOf(P::Two, P::Four, P::Six, P::Eight));
    if (d < 80) return Three(OneOf(P::One, P::Three, P::Five, P::Nine));
    if (d < 92) return Three(P::Ball);
    if (d < 95) return Three(P::Direct);
    return Three(table.treasureFlag ? P::Two : P::Treasure);
}

SlotLottery::Result SlotLottery::ReachDraw(const Table& table) {
    P s = static_cast<P>(Random::Range(0, SlotReel::SYMBOLS));
    if (s == P::Treasure && table.treasureFlag) s = P::Two;
    // A failed reach stops the middle reel one symbol past the outer two, so it can never win by
    // accident.
    const P middle = Random::Percent(table.magnification * ReachPercent(s)) ? s : Next(s);
    return {s, middle, s, true};
}

SlotLottery::Result SlotLottery::MissDraw() {
    // Drawing from 1 keeps symbol 0 off the left and middle reels; the right can still show it
    // when 11 wraps.
    const P left = static_cast<P>(Random::Range(1, SlotReel::SYMBOLS));
    const P middle = static_cast<P>(Random::Range(1, SlotReel::SYMBOLS));
    P right = static_cast<P>(Random::Range(1, SlotReel::SYMBOLS));
    // Left and right always differ, so a miss never pays.
    if (right == left) right = Next(left);
    return {left, middle, right, false};
}

}  // namespace medal
