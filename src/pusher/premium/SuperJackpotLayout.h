#pragma once
// Every number of the super jackpot chance in one place: its two counter-turning rings, what each
// pocket gives, the ball, the kick that hands the ball from the outer ring to the inner one, and
// the views. World units are table units, as in PusherLayout.h; screen positions are design units
// from the screen's centre (720 x 1280).
#include <array>

#include "platform/Math.h"
#include "pusher/premium/SJPCOdds.h"

namespace medal {

// One of the two rings, as a dish of pockets with the fields the shared dish builders read.
struct SJPCRingLayout {
    Vec3 centre{0.0f};
    float bowlRadius = 1.0f;
    float bowlDepth = 0.16f;
    float hubHeight = 0.0f;
    float ringInner = 0.62f;
    float ringOuter = 0.82f;
    float pocketShare = 0.6f;
    float pocketDepth = 0.06f;
    float ringWall = 0.03f;
    float wallThickness = 0.015f;
    float landRidge = 0.02f;
    float friction = 0.4f;
    float restitution = 0.2f;
    float fenceRadius = 1.07f;
    float fenceThickness = 0.04f;
    float fenceHeight = 0.15f;
    int fenceSegments = 32;
    float minRate = 15.0f;  // degrees per second at speed 1
    float maxRate = 25.0f;
    float turn = 1.0f;      // 1 turns the engine's way, -1 the other: the two rings turn against each other
    // The lottery ball, served over this ring's far slope.
    Vec3 ballDrop{0.0f, 0.06f, 0.95f};
    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float ballFriction = 0.3f;
    float ballRestitution = 0.2f;
    float lostBelow = -100.0f;  // a ball under this has left the table: it is served again
    float rescueAfter = 15.0f;  // seconds outside a pocket before it is served again
};

struct SuperJackpotLayout {
    static constexpr int OUTER_POCKETS = 12;
    static constexpr int INNER_POCKETS = 8;

    // Away from the row of the other lotteries, on the far side of the table.
    Vec3 centre{-8.0f, 2.0f, 0.5f};
    // The outer ring: a bowl whose flat middle carries the inner ring. The inner ring's lip comes
    // within a hair of the outer ring's inner wall, so no ball lies between the two.
    SJPCRingLayout outer{};
    SJPCRingLayout inner{.centre = {0.0f, 0.075f, 0.0f},  // from `centre`: its base sits on the outer ring's middle
                         .bowlRadius = 0.58f,
                         .bowlDepth = 0.14f,
                         .hubHeight = 0.06f,
                         .ringInner = 0.22f,
                         .ringOuter = 0.38f,
                         .pocketShare = 0.55f,
                         .pocketDepth = 0.05f,
                         .minRate = 30.0f,
                         .maxRate = 40.0f,
                         .turn = -1.0f,
                         .ballDrop = {0.0f, 0.05f, 0.5f}};
    // A multiplier pocket kicks the ball up and in, onto the inner ring's slope `kickToRadius` from
    // the inner centre (radially, where the ball is). It rises to `kickApex` over the rings' centre
    // first: a ball lying at the pocket's inner edge must clear the inner ring's rim just beside it.
    float kickToRadius = 0.5f;
    float kickToHeight = 0.01f;
    float kickApex = 0.5f;
    // The kick starts this far above the pocket's floor, clear of its turning walls, which would
    // otherwise turn the ball's flight aside in its first step.
    float kickLift = 0.08f;
    float gravity = 9.81f;
    // The prizes, pocket k at the angle k x 360 / pockets. The share of each decides how likely it is.
    std::array<SJPCOdds, OUTER_POCKETS> outerPockets{SJPCOdds::X1, SJPCOdds::X2, SJPCOdds::X1, SJPCOdds::X3,
                                                     SJPCOdds::X1, SJPCOdds::X2, SJPCOdds::X4, SJPCOdds::X2,
                                                     SJPCOdds::X1, SJPCOdds::X3, SJPCOdds::X1, SJPCOdds::X2};
    std::array<SJPCOdds, INNER_POCKETS> innerPockets{SJPCOdds::SJP,  SJPCOdds::_100, SJPCOdds::_200, SJPCOdds::_100,
                                                     SJPCOdds::_300, SJPCOdds::_100, SJPCOdds::_200, SJPCOdds::_100};
    // On Thursdays the close cubes fill these outer pockets (two of the plain X1), so more balls
    // reach the inner ring with a higher multiplier.
    std::array<int, 2> closedOnThursday{2, 10};
    float slowAfter = 10.0f;   // seconds of running: the rings turn at 0.75
    float slowerAfter = 40.0f;  // and at 0.5
    float multiplierTime = -50.0f;  // a multiplier pocket sets the clock back: full speed for another 60 s
    float labelLift = 0.08f;
    float outerLabelSize = 46.0f;  // design units
    float innerLabelSize = 40.0f;
    // The views: the whole pair of rings, and closer over the inner ring once the ball is there.
    Vec3 outView{0.0f, 3.0f, -2.4f};
    float outPitch = 52.0f;
    Vec3 inView{0.0f, 1.6f, -1.25f};
    float inPitch = 54.0f;
    Vec2 multiTextAt{-190.0f, 470.0f};
    Vec2 valueTitleAt{130.0f, 505.0f};
    Vec2 valueTextAt{130.0f, 445.0f};
};

inline constexpr SuperJackpotLayout kSJPCLayout{};

}  // namespace medal
