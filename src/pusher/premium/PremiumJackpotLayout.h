#pragma once
// The premium jackpot chance's ring, its ball lift and return chute, and its panel. World units
// are table units, as in PusherLayout.h; screen positions are design units from the screen's
// centre (720 x 1280).
#include <array>
#include <limits>

#include "platform/Math.h"
#include "pusher/jackpot/JackpotLayout.h"
#include "pusher/premium/PMJPCMain.h"

namespace medal {

// The ring is the jackpot chance's dish with sixteen pockets, the same depth of pocket and ridge
// of land, so it takes the ball as that ring does. It turns faster, and the ball does not stay:
// once it lies still in a pocket the lift under the ring takes it up to the return chute, which
// rolls it back onto the bowl's far slope through the return zone, and round it goes again.
struct PMJPCLayout : JackpotDish {
    using O = PMJPCMain::Odds;
    Vec3 centre{23.0f, 2.0f, 0.5f};  // at the end of the row of lotteries, out of reach of the table
    // The chance serves a ball that found no pocket again itself, after 20 s; the rescue only
    // catches a ball that jumped off.
    float rescueAfter = std::numeric_limits<float>::infinity();
    float rotMin = 25.0f;     // degrees per second
    float rotMax = 35.0f;
    float reserveAfter = 20.0f;  // seconds without a pocket: the ball is served again
    // The return chute, from the centre: from the lift's mouth outside the fence down over it to
    // the bowl's far slope. The return zone covers its lower end.
    Vec3 chuteTop{0.0f, 0.5f, 1.5f};
    Vec3 chuteBottom{0.0f, 0.2f, 0.8f};
    float chuteWidth = 0.1f;
    float chuteFloor = 0.02f;
    float chuteWall = 0.06f;
    float zoneLength = 0.12f;
    // Where the lift lets the ball out, just inside the chute's top end: the first serve of a
    // chance and every later one start here.
    Vec3 ballDrop{0.0f, 0.56f, 1.44f};
    float labelLift = 0.1f;
    float labelSize = 56.0f;  // design units
    Vec3 viewFrom{0.0f, 2.6f, -2.1f};
    float viewPitch = 52.0f;
    // What each pocket gives, round the ring. Two jackpot pockets, opposite each other; how many
    // of each kind there are decides how likely the ladder is to be climbed.
    std::array<O, 16> pockets{O::JP,  O::_10, O::_50,  O::_10, O::PLUS2, O::_10, O::_100, O::_50,
                              O::JP,  O::_10, O::_50,  O::_10, O::PLUS2, O::_10, O::_100, O::_50};
};

// The panel over the ring: the three ladder steps, the running total, the premium value and the
// shots left.
struct PMJPCPanelLayout {
    std::array<Vec2, 3> stepAt{{{-220.0f, 470.0f}, {0.0f, 470.0f}, {220.0f, 470.0f}}};
    Vec2 stepSize{200.0f, 80.0f};
    std::array<const char*, 3> stepWords{"+50", "+100", "PREMIUM"};
    Vec2 titleAt{0.0f, 560.0f};
    Vec2 valueAt{0.0f, 380.0f};
    Vec2 totalAt{0.0f, -420.0f};
    Vec2 shotsAt{0.0f, -530.0f};
};

inline constexpr PMJPCLayout kPMJPCLayout{};
inline constexpr PMJPCPanelLayout kPMJPCPanel{};

}  // namespace medal
