#pragma once
// Every number of the table's chances in one place: the clun dish and the lottery views away
// from the table, and where the slot, its stocks, the tickets, fever and treasure sit on the
// pusher screen. World units are table units, as in PusherLayout.h; screen positions are design
// units from the screen's centre (720 x 1280) unless said otherwise.
#include <array>

#include "platform/Math.h"
#include "pusher/ClunTrigger.h"

namespace medal {

// The dish is the one the lottery lab proved over 10,000 seeded drops: every ball at rest in a
// pocket within 15 s, none rescued, the pockets hit evenly.
struct ClunLayout {
    // The dish stands beside the cabinet, out of reach of everything on the table.
    Vec3 centre{5.0f, 2.0f, 0.5f};
    float bowlRadius = 0.7f;      // the lip
    float bowlDepth = 0.16f;      // from the lip down to the ring of pockets
    float hubHeight = 0.08f;      // the centre rises, so no ball lies still inside the ring
    float ringInner = 0.22f;
    float ringOuter = 0.42f;
    float pocketShare = 0.7f;     // of each pocket's sector that is hollow
    float pocketDepth = 0.06f;    // a ball in a pocket lies below the lands between them
    float ringWall = 0.03f;
    float wallThickness = 0.015f;
    float landRidge = 0.02f;      // along each land, so no ball rests between two pockets
    float friction = 0.4f;
    float restitution = 0.2f;
    // The ring round the lip keeps a ball that jumps off on the dish.
    float fenceRadius = 0.72f;
    float fenceThickness = 0.04f;
    float fenceHeight = 0.15f;    // above the lip
    int fenceSegments = 24;
    float lostBelow = -100.0f;    // a ball that fell off the dish is dropped again
    float rescueAfter = 15.0f;    // seconds: a ball not in a pocket by then is dropped again
    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float ballFriction = 0.3f;
    float ballRestitution = 0.2f;
    Vec3 ballDrop{0.0f, 0.06f, 0.6f};  // from the centre: over the bowl's far slope
    // The pockets' kinds by number: the two jackpot pockets are 0 and 4.
    std::array<ClunTrigger::ClunOdds, 8> pockets{
        ClunTrigger::ClunOdds::_JPC, ClunTrigger::ClunOdds::_25,  ClunTrigger::ClunOdds::_50,
        ClunTrigger::ClunOdds::_75,  ClunTrigger::ClunOdds::_SJPC, ClunTrigger::ClunOdds::_25,
        ClunTrigger::ClunOdds::_50,  ClunTrigger::ClunOdds::_100};
    float labelLift = 0.12f;      // the labels hang this far over their pockets
    float labelSize = 44.0f;      // design units
    Vec3 viewFrom{0.0f, 2.3f, -1.7f};  // the clun view's camera, from the centre
    float viewPitch = 54.0f;
    // The lotteries not yet on this table get their views further along.
    float otherViewStep = 3.0f;
};

struct ChanceScreenLayout {
    // The slot on the back wall, left of the windmill; the payout counter right of it.
    Vec2 slotCentre{-172.0f, 392.0f};
    float reelGap = 50.0f;           // between two reels' centres
    float reelScale = 0.22f;         // design units per reel layout unit
    Vec2 symbolSize{200.0f, 190.0f}; // reel layout units
    Vec2 slotBackSize{160.0f, 180.0f};
    Vec2 spinPlace{-290.0f, 392.0f};  // the stock being spun, left of the reels
    Vec2 stockRowStart{-125.0f, 300.0f};  // queue place 1; the others follow to the right
    float stockStep = 34.0f;
    Vec2 stockSize{30.0f, 30.0f};
    Vec2 mainStockSize{56.0f, 56.0f};
    Vec2 medalWinPosition{-172.0f, 392.0f};
    Vec2 payoutPosition{180.0f, 300.0f};
    Vec2 ticketColumn{300.0f, 40.0f};
    Vec2 feverTextPosition{-250.0f, 230.0f};
    Vec2 feverTotalPosition{-250.0f, 150.0f};
    Vec2 feverRoundPosition{-250.0f, 70.0f};
    Vec2 resultSize{520.0f, 520.0f};
    // The SJPC step display, over the clun while a step is collected.
    Vec2 sjpcStepPosition{0.0f, 330.0f};
    Vec2 sjpcStepSize{560.0f, 330.0f};
    float sjpcStepGap = 130.0f;   // between two step images' centres
    Vec2 sjpcStepImageSize{100.0f, 100.0f};
};

inline constexpr ClunLayout kClunLayout{};
inline constexpr ChanceScreenLayout kChanceScreen{};

}  // namespace medal
