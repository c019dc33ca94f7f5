#pragma once
// Every number of the table's chances in one place: the clun dish and the lottery views away
// from the table, and where the slot, its stocks, the tickets, fever and treasure sit on the
// pusher screen. World units are table units, as in PusherLayout.h; screen positions are design
// units from the screen's centre (720 x 1280) unless said otherwise.
#include <array>

#include "platform/Math.h"
#include "pusher/ClunTrigger.h"

namespace medal {

struct ClunLayout {
    // The dish stands beside the cabinet, out of reach of everything on the table.
    Vec3 centre{4.0f, 2.0f, 0.5f};
    float bowlRadius = 0.42f;     // the lip
    float bowlDepth = 0.12f;      // from the lip down to the ring of pockets
    float ringInner = 0.16f;
    float ringOuter = 0.26f;
    float pocketShare = 0.6f;     // of each pocket's sector that is hollow
    float pocketDepth = 0.05f;    // a ball in a pocket lies below the lands between them
    float ringWall = 0.03f;
    float wallThickness = 0.015f;
    float sensorRadius = 0.02f;   // on the pocket's floor: only a ball lying in it touches it
    float closeBallRadius = 0.04f;  // stands 0.03 over the lands: a rolling ball is bumped over it
    float friction = 0.4f;
    float lostBelow = -100.0f;    // a ball that fell off the dish is dropped again
    float rescueAfter = 15.0f;    // seconds: a ball not in a pocket by then is dropped again
    float ballRadius = 0.035f;
    float ballMass = 0.1f;
    float ballFriction = 0.4f;
    float ballRestitution = 0.15f;
    Vec3 ballDrop{0.33f, 0.06f, 0.0f};  // from the centre: over the bowl's slope near the lip
    // The pockets' kinds by number: the two jackpot pockets are 0 and 4.
    std::array<ClunTrigger::ClunOdds, 8> pockets{
        ClunTrigger::ClunOdds::_JPC, ClunTrigger::ClunOdds::_25,  ClunTrigger::ClunOdds::_50,
        ClunTrigger::ClunOdds::_75,  ClunTrigger::ClunOdds::_SJPC, ClunTrigger::ClunOdds::_25,
        ClunTrigger::ClunOdds::_50,  ClunTrigger::ClunOdds::_100};
    float labelLift = 0.09f;      // the labels hang this far over their pockets
    float labelScale = 46.0f;     // design units per size unit of a label
    Vec3 viewFrom{0.0f, 1.6f, -1.0f};  // the clun view's camera, from the centre
    float viewPitch = 58.0f;
    // The lotteries not yet on this table get their views further along.
    float otherViewStep = 2.0f;
};

struct ChanceScreenLayout {
    // The slot on the back wall, left of the windmill; the payout counter right of it.
    Vec2 slotCentre{-172.0f, 440.0f};
    float reelGap = 62.0f;           // between two reels' centres
    float reelScale = 0.28f;         // design units per reel layout unit
    Vec2 symbolSize{190.0f, 190.0f}; // reel layout units
    Vec2 slotBackSize{200.0f, 170.0f};
    Vec2 spinPlace{-172.0f, 345.0f};  // the stock being spun, under the reels
    Vec2 stockRowStart{-100.0f, 345.0f};  // queue place 1; the others follow to the right
    float stockStep = 34.0f;
    Vec2 stockSize{30.0f, 30.0f};
    Vec2 mainStockSize{56.0f, 56.0f};
    Vec2 medalWinPosition{-172.0f, 440.0f};
    Vec2 payoutPosition{180.0f, 300.0f};
    Vec2 ticketColumn{300.0f, 40.0f};
    Vec2 feverTextPosition{-250.0f, 230.0f};
    Vec2 feverTotalPosition{-250.0f, 150.0f};
    Vec2 feverRoundPosition{-250.0f, 70.0f};
    Vec2 resultSize{520.0f, 520.0f};
    Vec2 sjpcStepPosition{-14.0f, -70.0f};  // from the top-right corner, under the clun lamps
};

inline constexpr ClunLayout kClunLayout{};
inline constexpr ChanceScreenLayout kChanceScreen{};

}  // namespace medal
