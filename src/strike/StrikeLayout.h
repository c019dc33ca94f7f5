#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/render/MeshFactory.h"
#include "strike/StrikeOdds.h"

namespace medal {

// The strike board, its two cluns and the screen, in scene units (the clun's size). The board is
// a tilted table: everything on it is laid out in the board's own axes (x across, z up the slope,
// y off its face), and the board is turned by `tiltDegrees` about x so that balls roll towards the
// out-block row at its foot. Positions of the cluns and the cameras are world positions.
struct StrikeLayout {
    float fixedStep = 0.01f;
    Vec3 gravity{0.0f, -6.54f, 0.0f};
    float tiltDegrees = 5.0f;

    // The board's face.
    float halfWidth = 0.30f;
    float footZ = -0.52f;
    float headZ = 0.78f;
    float floorThickness = 0.02f;
    float wallHeight = 0.06f;
    float wallThickness = 0.02f;
    float valleyDegrees = 3.0f;  // each half of the face leans down towards the middle line
    float floorFriction = 0.2f;
    float wallRestitution = 0.5f;

    float ballRadius = 0.02f;
    float ballMass = 0.05f;
    float ballFriction = 0.2f;
    float ballRestitution = 0.4f;
    Vec3 launchAt{0.0f, 0.022f, 0.70f};
    float glassHeight = 0.045f;  // the glass over the face: no ball jumps a wall  // on the board, just below the head wall

    // The turntable at the foot: paddles standing on the face, turned about the board's normal.
    Vec3 turntableAt{0.0f, -0.0157f, -0.335f};  // on the face, at the valley's lowest line
    float paddleLength = 0.09f;  // from the hub
    float paddleThickness = 0.012f;
    float paddleHeight = 0.03f;
    int paddles = 3;

    // The nail anchor: a slow wheel of nails high on the board.
    Vec3 nailAnchorAt{0.0f, 0.0f, 0.45f};
    float anchorRadius = 0.08f;
    int anchorNails = 6;
    float nailRadius = 0.006f;
    float nailHeight = 0.04f;
    // Fixed nails: rows across the board's upper half, every other row shifted by half a pitch.
    float nailPitch = 0.09f;
    std::array<float, 3> nailRowsZ{0.62f, 0.27f, 0.05f};

    float bumperRadius = 0.04f;
    float bumperHeight = 0.04f;
    // The lower three stand a little above the turntable's reach and the outer two wide of it:
    // a ball the turntable throws up meets them and is sent on towards the cups, instead of
    // being caught between them and the paddles for minutes.
    std::array<Vec3, 7> bumpersAt{Vec3{-0.14f, 0.0f, 0.16f}, Vec3{0.14f, 0.0f, 0.16f}, Vec3{0.0f, 0.0f, 0.30f},
                                  Vec3{-0.12f, 0.0f, -0.13f}, Vec3{0.12f, 0.0f, -0.13f}, Vec3{0.0f, 0.0f, -0.03f},
                                  Vec3{-0.21f, 0.0f, 0.36f}};

    // The funnel over the foot, and the out lanes beside it.
    float funnelTopZ = -0.20f;
    float funnelBottomZ = -0.32f;
    float funnelInnerX = 0.13f;
    float outLaneWidth = 0.05f;

    // The foot: a low wall with 6 out lanes, each shut by a group of 4 blocks side by side; the
    // out field lies behind. A ball gets through a lane only where 3 neighbouring blocks of its
    // group are broken (the 4th brings every block back). The middle, where the turntable throws
    // balls down, is wall.
    std::array<float, 6> outLanesX{-0.26f, -0.185f, -0.11f, 0.11f, 0.185f, 0.26f};
    float outLaneGap = 0.07f;
    float blockRowZ = -0.43f;
    float blockDepth = 0.02f;
    float blockHeight = 0.035f;

    // The clun switches: cups open up the slope, their mouth shut by a bonus block until the bonus
    // route opens; the cup's back wall is the switch.
    std::array<Vec3, 2> cupsAt{Vec3{-0.245f, 0.0f, -0.08f}, Vec3{0.245f, 0.0f, -0.08f}};  // red, blue
    float cupWidth = 0.07f;
    float cupDepth = 0.05f;

    // The dishes, in world positions, where the clun cameras look.
    std::array<Vec3, 2> dishesAt{Vec3{-0.187f, -0.35f, 1.275f}, Vec3{0.187f, -0.35f, -1.065f}};
    PocketRingShape pockets{0.055f, 0.115f, 8, 0.7f, 0.03f, 0.02f, 0.008f, 4, 0.01f};
    float bowlRadius = 0.15f;
    float bowlDepth = 0.05f;
    float hubHeight = 0.03f;
    float ringHeight = 0.06f;
    float dishFriction = 0.4f;
    float chuteWidth = 0.07f;
    float chuteDrop = 0.05f;  // under the board's face where the ball falls through

    // Cameras (world), from the strike game's fixed poses.
    Vec3 boardCameraAt{0.0f, 0.985f, -0.6f};
    Vec3 boardCameraEuler{60.0f, 0.0f, 0.0f};
    std::array<Vec3, 2> clunCamerasAt{Vec3{-0.187f, 0.425f, 0.625f}, Vec3{0.187f, 0.425f, -1.715f}};
    Vec3 clunCameraEuler{50.0f, 0.0f, 0.0f};
    Vec3 lightEuler{55.0f, 20.0f, 0.0f};

    // What each dish's pockets pay, round the dish. Set from the measured return: each dish has
    // its own bonus three times, the win pocket that pays 25 three times and the block recover;
    // the red dish has the bumper win-up, the blue dish one extra ball.
    std::array<std::array<ClunOdds, kStrikePockets>, 2> pocketOdds{{
        {ClunOdds::RedBonus, ClunOdds::WIN50, ClunOdds::WIN50, ClunOdds::RedBonus, ClunOdds::BlockWinUP,
         ClunOdds::WIN50, ClunOdds::RedBonus, ClunOdds::BlockRecover},
        {ClunOdds::BlueBonus, ClunOdds::WIN50, ClunOdds::BallPlus, ClunOdds::BlueBonus, ClunOdds::WIN50,
         ClunOdds::WIN50, ClunOdds::BlueBonus, ClunOdds::BlockRecover},
    }};
};

inline constexpr int kStrikeBlockGroups = 6;
inline constexpr int kStrikeBlocksPerGroup = 4;

}  // namespace medal
