#pragma once
#include <array>
#include <vector>

#include "platform/Math.h"
#include "pusher/premium/PMCMain.h"

namespace medal {

// The premium chance's two plates, in world units. Each plate is a grid of square tiles with a
// rim; a hole is a missing tile. A medal or jackpot hole has a cup under it that keeps the ball;
// a Next hole has none, and lies over the second plate, which sits lower and further back.
struct PremiumHole {
    int column;
    int row;  // 0 at the front, towards the camera
    PMCMain::Odds odds;
};

struct PremiumPlate {
    Vec3 centre;
    int columns;
    int rows;
    std::vector<PremiumHole> holes;
};

struct PremiumLayout {
    using O = PMCMain::Odds;
    float cell = 0.2f;            // a tile's side, three ball widths: a ball over a hole drops
    float tileThickness = 0.03f;
    float rimHeight = 0.1f;
    float rimThickness = 0.03f;
    float cupDepth = 0.1f;
    float friction = 0.3f;
    float restitution = 0.2f;
    PremiumPlate first{{17.0f, 2.0f, 0.5f}, 5, 5,
                       {{0, 0, O::_50}, {2, 0, O::_75}, {4, 0, O::_50}, {0, 2, O::_100}, {4, 2, O::_100},
                        {1, 4, O::Next}, {2, 4, O::_50}, {3, 4, O::Next}}};
    // Its front strip lies under the first plate's back row, where the Next holes drop the ball.
    PremiumPlate second{{17.0f, 1.55f, 1.4f}, 6, 6,
                        {{0, 1, O::_50}, {5, 1, O::_50}, {0, 3, O::_75}, {3, 3, O::SJPC}, {5, 3, O::_75},
                         {0, 5, O::_100}, {2, 5, O::PMJPC}, {3, 5, O::_50}, {5, 5, O::_100}}};
    Vec3 ballDrop{0.0f, 0.15f, 0.0f};        // over the first plate's centre
    Vec3 secondDrop{0.0f, 0.15f, -0.1f};     // over the second plate, clear of the first
    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float lostBelow = -100.0f;
    float rescueAfter = 15.0f;   // seconds on a plate without a hole before the ball is served again
    float labelLift = 0.08f;
    float labelSize = 34.0f;
    Vec3 viewFrom{0.0f, 3.4f, -2.4f};  // each plate's camera, from its centre
    float viewPitch = 56.0f;
};

inline const PremiumLayout kPremiumLayout{};

}  // namespace medal
