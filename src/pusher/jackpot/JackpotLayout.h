#pragma once
// Every number of the jackpot lotteries in one place: the jackpot chance's ring of twenty pockets
// and what each pocket gives, the bingo board's lines, the jackpot screen and the payout's hopper.
// World units are table units, as in PusherLayout.h; screen positions are design units from the
// screen's centre (720 x 1280).
#include <array>

#include "platform/Math.h"
#include "pusher/jackpot/JPCOdds.h"

namespace medal {

struct JPCPocketPrize {
    JPCOdds odds;
    std::array<OrvelOdds, 3> orvel;  // at Orvel levels 1, 2 and 3
};

// The jackpot ring's dish is the clun's dish made wider, so that twenty pockets each take the ball
// as the clun's eight do: the same depth of pocket and ridge of land, the same ball. The premium
// jackpot ring is built on the same dish.
struct JackpotDish {
    float bowlRadius = 1.0f;
    float bowlDepth = 0.18f;
    float hubHeight = 0.1f;
    float ringInner = 0.42f;
    float ringOuter = 0.64f;
    float pocketShare = 0.7f;
    float pocketDepth = 0.06f;
    float ringWall = 0.03f;
    float wallThickness = 0.015f;
    float landRidge = 0.02f;
    float friction = 0.4f;
    float restitution = 0.2f;
    float fenceRadius = 1.02f;
    float fenceThickness = 0.04f;
    float fenceHeight = 0.15f;
    int fenceSegments = 32;
    float lostBelow = -100.0f;   // a ball under this has left the table: it is served again
    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float ballFriction = 0.3f;
    float ballRestitution = 0.2f;
};

struct JPCLayout : JackpotDish {
    Vec3 centre{11.0f, 2.0f, 0.5f};  // beside the clun, out of reach of the table
    float rescueAfter = 15.0f;   // seconds at rest outside a pocket before it is served again
    Vec3 ballDrop{0.0f, 0.06f, 0.85f};  // from the centre: over the bowl's far slope
    float labelLift = 0.1f;
    float labelSize = 60.0f;     // design units for a label of size 1
    float labelMinScale = 0.55f;  // the most a crowded label at the ring's side shrinks
    Vec3 viewFrom{0.0f, 2.6f, -2.1f};
    float viewPitch = 52.0f;
    float rotMin = 17.5f;        // degrees per second
    float rotMax = 22.5f;
    float slowAfter = 60.0f;     // seconds without a pocket: the ring turns at slowSpeed
    float slowSpeed = 0.75f;
    int goldPool = 50;           // fed to the gold pool by a chance that ends without a jackpot
    int poolCap = 9999;
    // Pockets 0 and 10 are the two jackpots and drive the centre display. The prizes and how
    // often each appears decide how likely every outcome is.
    std::array<JPCPocketPrize, 20> pockets{{
        {JPCOdds::GoldJP, {OrvelOdds::_200, OrvelOdds::_300, OrvelOdds::JP}},
        {JPCOdds::_100, {OrvelOdds::Next, OrvelOdds::_200, OrvelOdds::_300}},
        {JPCOdds::_200, {OrvelOdds::_100, OrvelOdds::Next, OrvelOdds::_200}},
        {JPCOdds::Orvel, {OrvelOdds::Next, OrvelOdds::_300, OrvelOdds::Next}},
        {JPCOdds::_100, {OrvelOdds::_200, OrvelOdds::_200, OrvelOdds::_300}},
        {JPCOdds::Bingo, {OrvelOdds::Next, OrvelOdds::Next, OrvelOdds::_300}},
        {JPCOdds::_100, {OrvelOdds::_100, OrvelOdds::_200, OrvelOdds::_200}},
        {JPCOdds::_200, {OrvelOdds::Next, OrvelOdds::_300, OrvelOdds::JP}},
        {JPCOdds::_100, {OrvelOdds::_200, OrvelOdds::Next, OrvelOdds::_300}},
        {JPCOdds::_200, {OrvelOdds::_100, OrvelOdds::_200, OrvelOdds::_200}},
        {JPCOdds::SilverJP, {OrvelOdds::Next, OrvelOdds::JP, OrvelOdds::_300}},
        {JPCOdds::_100, {OrvelOdds::_200, OrvelOdds::_200, OrvelOdds::_200}},
        {JPCOdds::_200, {OrvelOdds::Next, OrvelOdds::Next, OrvelOdds::Next}},
        {JPCOdds::Orvel, {OrvelOdds::_100, OrvelOdds::_300, OrvelOdds::_300}},
        {JPCOdds::_100, {OrvelOdds::Next, OrvelOdds::_200, OrvelOdds::JP}},
        {JPCOdds::Bingo, {OrvelOdds::_200, OrvelOdds::Next, OrvelOdds::_200}},
        {JPCOdds::_100, {OrvelOdds::_100, OrvelOdds::_300, OrvelOdds::_300}},
        {JPCOdds::_200, {OrvelOdds::Next, OrvelOdds::_200, OrvelOdds::_200}},
        {JPCOdds::_100, {OrvelOdds::_200, OrvelOdds::_300, OrvelOdds::Next}},
        {JPCOdds::_200, {OrvelOdds::_100, OrvelOdds::Next, OrvelOdds::_300}},
    }};
    // On Tuesdays the close cubes fill these pockets (the medal pockets nearest each jackpot),
    // so more balls end in the others.
    std::array<int, 4> closedOnTuesday{1, 9, 11, 19};
};

// The bingo board: the twelve lines and the squares each line closes again once completed (the
// first four entries are read; a two-square line names its squares twice).
struct BingoLayout {
    std::array<std::array<int, 5>, 12> lines{{{0, 1, 2, 3, -1},     {4, 5, 6, 7, 8},      {9, 10, -1, -1, -1},
                                              {11, 12, 13, 14, 15}, {16, 17, 18, 19, -1}, {0, 4, 11, 16, -1},
                                              {1, 5, 9, 12, 17},    {6, 13, -1, -1, -1},  {2, 7, 10, 14, 18},
                                              {3, 8, 15, 19, -1},   {0, 5, 14, 19, -1},   {3, 7, 12, 16, -1}}};
    std::array<std::array<int, 4>, 12> lineNo{{{0, 1, 2, 3},     {4, 5, 7, 8},     {9, 10, 9, 10},  {11, 12, 14, 15},
                                               {16, 17, 18, 19}, {0, 4, 11, 16},   {1, 5, 12, 17},  {6, 13, 6, 13},
                                               {2, 7, 14, 18},   {3, 8, 15, 19},   {0, 5, 14, 19},  {3, 7, 12, 16}}};
    // Square i's cell on the 5 x 5 grid (column, row from the top).
    std::array<std::array<int, 2>, 20> cells{{{0, 0}, {1, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 2},
                                              {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {0, 4}, {1, 4}, {3, 4}, {4, 4}}};
    // Above the ring's far pockets, so that the ball can be followed into every one of them, and
    // above the medal win's words.
    Vec2 boardCentre{0.0f, 472.0f};
    float cellStep = 62.0f;
    Vec2 cellSize{56.0f, 56.0f};
    float boardMargin = 0.3f;  // cell steps of panel beyond the outer squares, both sides together
    float numberSize = 34.0f;
    float reachSize = 17.0f;
    float lineWidth = 10.0f;
};

struct JackpotScreenLayout {
    Vec2 startTextAt{0.0f, 380.0f};
    Vec2 startSubTextAt{0.0f, 250.0f};
    Vec2 medalWinAt{0.0f, 120.0f};
    Vec2 congAt{0.0f, 330.0f};
    Vec2 titleAt{0.0f, 130.0f};
    Vec2 valueAt{0.0f, -120.0f};
    Vec2 centreDisplayAt{0.0f, -430.0f};
    float plateShift = 45.0f;          // the two plates stand this far above and below the middle
    // The Orvel display above the ring's far pockets and the ball's drop: its title and its level.
    Vec2 orvelAt{0.0f, 530.0f};
    Vec2 orvelLevelAt{0.0f, 430.0f};
    Vec2 jpValuesAt{200.0f, 420.0f};   // the rotating jackpot display on the pusher screen, under the gauge
    Vec2 jpValuesSize{240.0f, 110.0f};
    Vec2 payoutTitleAt{0.0f, 460.0f};
    Vec2 payoutValueAt{0.0f, 240.0f};
    Vec2 payoutLeftAt{0.0f, -470.0f};
    // The jackpot hopper over the back of the table, tilting forward to pour onto the shelf.
    Vec3 hopperPivot{0.0f, 2.42f, 0.62f};
    Vec3 hopperSize{0.5f, 0.08f, 0.16f};
    Vec3 pourFrom{0.0f, 2.3f, 0.5f};
    float pourScale = 0.5f;      // the pour's spread of +-0.4 and its 0.1 steps, at this table's size
    float hopperTilt = -25.0f;   // degrees about x while it pours
    Vec3 fireworkMin{-0.3f, 2.5f, 0.265f};
    Vec3 fireworkMax{0.3f, 2.7f, 0.265f};
};

inline constexpr JPCLayout kJPCLayout{};
inline constexpr BingoLayout kBingoLayout{};
inline constexpr JackpotScreenLayout kJackpotScreen{};

}  // namespace medal
